// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "jadro_sse.h"
#include "pruchod_poradi.h"

#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <immintrin.h>

// The bit instructions WebAssembly has as well.
#pragma GCC push_options
#pragma GCC target("sse4.1,ssse3,popcnt,bmi,bmi2")

#include "pruchod_davky.h"

namespace {

// Operation by operation what the SIMD128 kernel does, each WebAssembly
// instruction as the SSE one the browsers translate it to.
struct TSse128
{
    static constexpr int32_t Vektoru = 4;
    // Sixteen lanes a step, so a mask with one bit per lane fits in the low half of a uint32_t.
    static constexpr int32_t W = 4 * Vektoru;
    // __m128i without the may_alias of its typedef, which std::array's
    // element type would drop with a warning.
    using TVektor = long long __attribute__((vector_size(16)));
    struct V
    {
        std::array<TVektor, Vektoru> C;
    };

    // Builds a V by calling Vektor with the index of each vector; lane 4 * I + J of the whole step
    // is lane J of vector I.
    template <class F>
    [[gnu::always_inline]] static V Kazdy(F Vektor)
    {
        V X;
        // GCC at -O2 would keep these loops, the vectors in memory.
#pragma GCC unroll 4
        for (std::size_t I = 0; I < Vektoru; ++I)
            X.C[I] = Vektor(I);
        return X;
    }
    // Reads all W elements from Odkud, which needs no alignment; a shorter batch has to be cut
    // with Omez afterwards.
    [[gnu::always_inline]] static V Nacti(const uint32_t *Odkud)
    {
        return Kazdy([&](std::size_t I) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(Odkud + 4 * I)); });
    }
    [[gnu::always_inline]] static V Vsem(uint32_t X)
    {
        return Kazdy([&](std::size_t) { return _mm_set1_epi32(static_cast<int32_t>(X)); });
    }
    // Keeps the lanes numbered below Kolik and zeroes the rest: with Kolik = 6 the first vector
    // stays whole, the second keeps lanes 4 and 5, and the last two become zero.
    [[gnu::always_inline]] static V Omez(V X, int32_t Kolik)
    {
        return Kazdy([&](std::size_t I) {
            const auto Prvni = static_cast<int32_t>(4 * I);
            const __m128i Lane = _mm_setr_epi32(Prvni, Prvni + 1, Prvni + 2, Prvni + 3);
            return _mm_and_si128(X.C[I], _mm_cmplt_epi32(Lane, _mm_set1_epi32(Kolik)));
        });
    }
    // X & -X in each lane: 12 gives 4, and an empty lane stays 0.
    [[gnu::always_inline]] static V Nejnizsi(V X)
    {
        return Kazdy([&](std::size_t I) { return _mm_and_si128(X.C[I], _mm_sub_epi32(_mm_setzero_si128(), X.C[I])); });
    }
    [[gnu::always_inline]] static V Xor(V A, V B)
    {
        return Kazdy([&](std::size_t I) { return _mm_xor_si128(A.C[I], B.C[I]); });
    }
    // Masks of the next column after a queen on Bit: from empty masks, row 2 (bit 4) gives R2 = 4,
    // Na2 = 8, Do2 = 2. The right shift is logical, so that bit 31 is not copied downwards.
    [[gnu::always_inline]] static void Dite(V R, V Na, V Do, V Bit, V &R2, V &Na2, V &Do2)
    {
        R2 = Kazdy([&](std::size_t I) { return _mm_or_si128(R.C[I], Bit.C[I]); });
        Na2 = Kazdy([&](std::size_t I) { return _mm_slli_epi32(_mm_or_si128(Na.C[I], Bit.C[I]), 1); });
        Do2 = Kazdy([&](std::size_t I) { return _mm_srli_epi32(_mm_or_si128(Do.C[I], Bit.C[I]), 1); });
    }
    [[gnu::always_inline]] static V Volne(V R, V Na, V Do, V Deska)
    {
        return Kazdy([&](std::size_t I) {
            // andnot inverts its first operand, the attacked rows; Deska then drops the bits Dite
            // shifted past the last row.
            return _mm_andnot_si128(_mm_or_si128(_mm_or_si128(R.C[I], Na.C[I]), Do.C[I]), Deska.C[I]);
        });
    }
    [[gnu::always_inline]] static uint32_t Nenulove(V X)
    {
        uint32_t Nulove = 0;
#pragma GCC unroll 4
        for (std::size_t I = 0; I < Vektoru; ++I) {
            const __m128i Nula = _mm_cmpeq_epi32(X.C[I], _mm_setzero_si128());
            Nulove |= static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(Nula))) << (4 * I);
        }
        // The inversion also sets the upper 16 bits, which have to go. With only lanes 1 and 6
        // nonzero, Nulove is 0xFFBD and the result 0x0042.
        return ~Nulove & ((uint32_t{1} << W) - 1);
    }
    // Packs the lanes chosen in Ktere together at Kam, in lane order.
    [[gnu::always_inline]] static void UlozVybrane(uint32_t *Kam, V X, uint32_t Ktere)
    {
#pragma GCC unroll 4
        for (std::size_t I = 0; I < Vektoru; ++I) {
            const uint32_t Jeho = (Ktere >> (4 * I)) & 0xFU;
            const __m128i Bajty = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Poradi4.Bajty[Jeho].data()));
            // Always stores four elements, though Kam advances only by the chosen ones, so the
            // next store overwrites the surplus. For Ktere = 0x35 the stores start at 0, 2, 4 and
            // 4: four lanes are kept, eight elements written. Kam needs that extra room, never
            // more than W elements.
            _mm_storeu_si128(reinterpret_cast<__m128i *>(Kam), _mm_shuffle_epi8(X.C[I], Bajty));
            Kam += std::popcount(Jeho);
        }
    }
};

TVysledekUlohy Projdi(const TKoren &Koren, const std::atomic<bool> &Zastavit)
{
    return ProjdiDavkami<TSse128>(Koren, Zastavit);
}

} // namespace

#pragma GCC pop_options

// Compiled without the extra targets, unlike Projdi, which needs a processor that has them.
TVysledekUlohy ProjdiSse128(const TKoren &Koren, const std::atomic<bool> &Zastavit)
{
    return Projdi(Koren, Zastavit);
}
