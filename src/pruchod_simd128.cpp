// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The walk with WebAssembly's SIMD128: 4 nodes a step, the lanes kept moved
// to the front by a byte shuffle from a table. Compiled with -msimd128, which
// every current browser runs.
#include "pruchod.h"

#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#if defined(__EMSCRIPTEN__)
#include <wasm_simd128.h>

#include "pruchod_davky.h"

namespace {

// For each set of 4 lanes, the bytes that move them to the front in order.
struct TPoradi
{
    std::array<std::array<uint8_t, 16>, 16> Bajty{};
};

constexpr TPoradi Poradi = [] {
    TPoradi T;
    for (uint32_t M = 0; M < 16; ++M) {
        uint32_t Kam = 0;
        for (uint32_t I = 0; I < 4; ++I)
            if ((M >> I) & 1U) {
                for (uint32_t B = 0; B < 4; ++B)
                    T.Bajty[M][4 * Kam + B] = static_cast<uint8_t>(4 * I + B);
                ++Kam;
            }
    }
    return T;
}();

struct TSimd128
{
    static constexpr int32_t W = 4;
    using V = v128_t;

    static V Nacti(const uint32_t *Odkud) { return wasm_v128_load(Odkud); }
    static V Vsem(uint32_t X) { return wasm_u32x4_splat(X); }
    static V Omez(V X, int32_t Kolik)
    {
        return wasm_v128_and(X, wasm_i32x4_lt(wasm_i32x4_make(0, 1, 2, 3), wasm_i32x4_splat(Kolik)));
    }
    static V Nejnizsi(V X) { return wasm_v128_and(X, wasm_i32x4_neg(X)); }
    static V Xor(V A, V B) { return wasm_v128_xor(A, B); }
    static void Dite(V R, V Na, V Do, V Bit, V &R2, V &Na2, V &Do2)
    {
        R2 = wasm_v128_or(R, Bit);
        Na2 = wasm_i32x4_shl(wasm_v128_or(Na, Bit), 1);
        Do2 = wasm_u32x4_shr(wasm_v128_or(Do, Bit), 1);
    }
    static V Volne(V R, V Na, V Do, V Deska) { return wasm_v128_andnot(Deska, wasm_v128_or(wasm_v128_or(R, Na), Do)); }
    static uint32_t Nenulove(V X) { return wasm_i32x4_bitmask(wasm_i32x4_ne(X, wasm_i32x4_splat(0))); }
    static void UlozVybrane(uint32_t *Kam, V X, uint32_t Ktere)
    {
        wasm_v128_store(Kam, wasm_i8x16_swizzle(X, wasm_v128_load(Poradi.Bajty[Ktere].data())));
    }
};

} // namespace

TVysledekUlohy ProjdiSimd128(const TKoren &Koren, const std::atomic<bool> &Zastavit)
{
    return ProjdiDavkami<TSimd128>(Koren, Zastavit);
}

#endif
