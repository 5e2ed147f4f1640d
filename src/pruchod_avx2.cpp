// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The walk with AVX2: 8 nodes a step. AVX2 has no compression; a table gives
// for each set of lanes the permutation that moves them to the front. The
// build stays for every x86-64; this kernel is compiled for AVX2 on its own
// and runs only where the CPU has it.
#include "pruchod.h"

#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>

namespace {

// For each set of 8 lanes, their indices in order, 4 bits each.
constexpr std::array<uint32_t, 256> Poradi = [] {
    std::array<uint32_t, 256> T{};
    for (uint32_t M = 0; M < 256; ++M) {
        uint32_t Kam = 0;
        for (uint32_t I = 0; I < 8; ++I)
            if ((M >> I) & 1U)
                T[M] |= I << (4 * Kam++);
    }
    return T;
}();

} // namespace

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,popcnt,bmi,bmi2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,popcnt,bmi,bmi2")
#endif

#include "pruchod_davky.h"

namespace {

// Loads and stores are unaligned and every value stays in a register: the
// Windows build's compiler cannot align the stack for a spilled vector.
struct TAvx2
{
    static constexpr int32_t W = 8;
    using V = __m256i;

    [[gnu::always_inline]] static V Nacti(const uint32_t *Odkud)
    {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(Odkud));
    }
    [[gnu::always_inline]] static V Vsem(uint32_t X) { return _mm256_set1_epi32(static_cast<int32_t>(X)); }
    [[gnu::always_inline]] static V Omez(V X, int32_t Kolik)
    {
        const V Pred = _mm256_cmpgt_epi32(_mm256_set1_epi32(Kolik), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        return _mm256_and_si256(X, Pred);
    }
    [[gnu::always_inline]] static V Nejnizsi(V X)
    {
        // x & -x, the negation in the compilers' own vector type.
        using TSlova = int32_t __attribute__((vector_size(32)));
        return _mm256_and_si256(X, (V)(-(TSlova)X));
    }
    [[gnu::always_inline]] static V Xor(V A, V B) { return _mm256_xor_si256(A, B); }
    [[gnu::always_inline]] static void Dite(V R, V Na, V Do, V Bit, V &R2, V &Na2, V &Do2)
    {
        R2 = _mm256_or_si256(R, Bit);
        Na2 = _mm256_slli_epi32(_mm256_or_si256(Na, Bit), 1);
        Do2 = _mm256_srli_epi32(_mm256_or_si256(Do, Bit), 1);
    }
    [[gnu::always_inline]] static V Volne(V R, V Na, V Do, V Deska)
    {
        return _mm256_andnot_si256(_mm256_or_si256(_mm256_or_si256(R, Na), Do), Deska);
    }
    [[gnu::always_inline]] static uint32_t Nenulove(V X)
    {
        const V Nula = _mm256_cmpeq_epi32(X, _mm256_setzero_si256());
        return ~static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(Nula))) & 0xFFU;
    }
    [[gnu::always_inline]] static void UlozVybrane(uint32_t *Kam, V X, uint32_t Ktere)
    {
        const V Indexy = _mm256_srlv_epi32(_mm256_set1_epi32(static_cast<int32_t>(Poradi[Ktere])),
                                           _mm256_setr_epi32(0, 4, 8, 12, 16, 20, 24, 28));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(Kam), _mm256_permutevar8x32_epi32(X, Indexy));
    }
};

TVysledekUlohy Projdi(const TKoren &Koren, const std::atomic<bool> &Zastavit)
{
    return ProjdiDavkami<TAvx2>(Koren, Zastavit);
}

} // namespace

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

TVysledekUlohy ProjdiAvx2(const TKoren &Koren, const std::atomic<bool> &Zastavit)
{
    return Projdi(Koren, Zastavit);
}

#endif
