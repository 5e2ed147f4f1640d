// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The walk with WebAssembly's SIMD128: vectors of 4 lanes, the lanes kept
// moved to the front by a byte shuffle from a table. Compiled with -msimd128,
// which every current browser runs.
#include "pruchod.h"
#include "pruchod_poradi.h"

#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstddef>
#include <cstring>

#if defined(__EMSCRIPTEN__)
#include <wasm_simd128.h>

#include "pruchod_davky.h"

namespace {

// Four vectors a step, 16 nodes as in AVX-512: a step's bookkeeping costs as
// much as the lanes' work, and four vectors share it.
struct TSimd128
{
    static constexpr int32_t Vektoru = 4;
    static constexpr int32_t W = 4 * Vektoru;
    struct V
    {
        std::array<v128_t, Vektoru> C;
    };

    template <class F>
    static V Kazdy(F Vektor)
    {
        V X;
        for (std::size_t I = 0; I < Vektoru; ++I)
            X.C[I] = Vektor(I);
        return X;
    }
    static V Nacti(const uint32_t *Odkud)
    {
        return Kazdy([&](std::size_t I) { return wasm_v128_load(Odkud + 4 * I); });
    }
    static V Vsem(uint32_t X)
    {
        return Kazdy([&](std::size_t) { return wasm_u32x4_splat(X); });
    }
    static V Omez(V X, int32_t Kolik)
    {
        return Kazdy([&](std::size_t I) {
            const auto Prvni = static_cast<int32_t>(4 * I);
            const v128_t Lane = wasm_i32x4_make(Prvni, Prvni + 1, Prvni + 2, Prvni + 3);
            return wasm_v128_and(X.C[I], wasm_i32x4_lt(Lane, wasm_i32x4_splat(Kolik)));
        });
    }
    static V Nejnizsi(V X)
    {
        return Kazdy([&](std::size_t I) { return wasm_v128_and(X.C[I], wasm_i32x4_neg(X.C[I])); });
    }
    static V Xor(V A, V B)
    {
        return Kazdy([&](std::size_t I) { return wasm_v128_xor(A.C[I], B.C[I]); });
    }
    static void Dite(V R, V Na, V Do, V Bit, V &R2, V &Na2, V &Do2)
    {
        R2 = Kazdy([&](std::size_t I) { return wasm_v128_or(R.C[I], Bit.C[I]); });
        Na2 = Kazdy([&](std::size_t I) { return wasm_i32x4_shl(wasm_v128_or(Na.C[I], Bit.C[I]), 1); });
        Do2 = Kazdy([&](std::size_t I) { return wasm_u32x4_shr(wasm_v128_or(Do.C[I], Bit.C[I]), 1); });
    }
    static V Volne(V R, V Na, V Do, V Deska)
    {
        return Kazdy([&](std::size_t I) {
            return wasm_v128_andnot(Deska.C[I], wasm_v128_or(wasm_v128_or(R.C[I], Na.C[I]), Do.C[I]));
        });
    }
    // The lanes equal to 0, inverted: i32x4.ne has no instruction of its own
    // on x86, and the browsers build it from a compare and a negation.
    static uint32_t Nenulove(V X)
    {
        uint32_t Nulove = 0;
        for (std::size_t I = 0; I < Vektoru; ++I)
            Nulove |= static_cast<uint32_t>(wasm_i32x4_bitmask(wasm_i32x4_eq(X.C[I], wasm_i32x4_splat(0)))) << (4 * I);
        return ~Nulove & ((uint32_t{1} << W) - 1);
    }
    // Each vector's lanes to the front, one vector after another.
    static void UlozVybrane(uint32_t *Kam, V X, uint32_t Ktere)
    {
        for (std::size_t I = 0; I < Vektoru; ++I) {
            const uint32_t Jeho = (Ktere >> (4 * I)) & 0xFU;
            wasm_v128_store(Kam, wasm_i8x16_swizzle(X.C[I], wasm_v128_load(Poradi4.Bajty[Jeho].data())));
            Kam += std::popcount(Jeho);
        }
    }
};

} // namespace

TVysledekUlohy ProjdiSimd128(const TKoren &Koren, const std::atomic<bool> &Zastavit)
{
    return ProjdiDavkami<TSimd128>(Koren, Zastavit);
}

#endif
