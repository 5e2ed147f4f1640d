// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The walk with AVX-512: 16 nodes a step, the children and the parents kept
// written back by compression. The build stays for every x86-64; this kernel
// is compiled for AVX-512 on its own and runs only where the CPU has it.
#include "pruchod.h"

#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f,popcnt,bmi,bmi2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,popcnt,bmi,bmi2")
#endif

#include "pruchod_davky.h"

namespace {

// Loads and stores are unaligned and every value stays in a register: the
// Windows build's compiler cannot align the stack for a spilled vector.
struct TAvx512
{
    static constexpr int32_t W = 16;
    using V = __m512i;

    [[gnu::always_inline]] static V Nacti(const uint32_t *Odkud) { return _mm512_loadu_si512(Odkud); }
    [[gnu::always_inline]] static V Vsem(uint32_t X) { return _mm512_set1_epi32(static_cast<int32_t>(X)); }
    [[gnu::always_inline]] static V Omez(V X, int32_t Kolik)
    {
        return _mm512_maskz_mov_epi32(static_cast<__mmask16>((1U << Kolik) - 1), X);
    }
    [[gnu::always_inline]] static V Nejnizsi(V X)
    {
        // x & -x, the negation in the compilers' own vector type.
        using TSlova = int32_t __attribute__((vector_size(64)));
        return _mm512_and_si512(X, (V)(-(TSlova)X));
    }
    [[gnu::always_inline]] static V Xor(V A, V B) { return _mm512_xor_si512(A, B); }
    [[gnu::always_inline]] static void Dite(V R, V Na, V Do, V Bit, V &R2, V &Na2, V &Do2)
    {
        R2 = _mm512_or_si512(R, Bit);
        // The zero-masked shifts: GCC 12 warns that the plain ones read an
        // undefined vector of its own header.
        Na2 = _mm512_maskz_slli_epi32(0xFFFF, _mm512_or_si512(Na, Bit), 1);
        Do2 = _mm512_maskz_srli_epi32(0xFFFF, _mm512_or_si512(Do, Bit), 1);
    }
    [[gnu::always_inline]] static V Volne(V R, V Na, V Do, V Deska)
    {
        // ~a & ~b & c in one instruction: 0x02 of the truth table.
        return _mm512_ternarylogic_epi32(_mm512_or_si512(R, Na), Do, Deska, 0x02);
    }
    [[gnu::always_inline]] static uint32_t Nenulove(V X) { return _mm512_test_epi32_mask(X, X); }
    [[gnu::always_inline]] static void UlozVybrane(uint32_t *Kam, V X, uint32_t Ktere)
    {
        _mm512_storeu_si512(Kam, _mm512_maskz_compress_epi32(static_cast<__mmask16>(Ktere), X));
    }
};

TVysledekUlohy Projdi(const TKoren &Koren, const std::atomic<bool> &Zastavit)
{
    return ProjdiDavkami<TAvx512>(Koren, Zastavit);
}

} // namespace

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

TVysledekUlohy ProjdiAvx512(const TKoren &Koren, const std::atomic<bool> &Zastavit)
{
    return Projdi(Koren, Zastavit);
}

#endif
