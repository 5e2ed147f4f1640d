// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "pruchod.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace {

using TProjdi = TVysledekUlohy (*)(const TKoren &, const std::atomic<bool> &);

TProjdi Funkce(TJadro Jadro)
{
    switch (Jadro) {
#if defined(__x86_64__)
    case TJadro::Avx2:
        return ProjdiAvx2;
    case TJadro::Avx512:
        return ProjdiAvx512;
#endif
#if defined(__EMSCRIPTEN__)
    case TJadro::Simd128:
        return ProjdiSimd128;
#endif
    default:
        return ProjdiSkalarne;
    }
}

bool Umi(TJadro Jadro) noexcept
{
#if defined(__x86_64__)
    // Also from the static initialisers, which may run before the library's.
    __builtin_cpu_init();
    // Each x86 kernel's target also has the bit instructions of its generation.
    const bool Avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2")
                      && __builtin_cpu_supports("popcnt");
#endif
    switch (Jadro) {
    case TJadro::Skalarni:
        return true;
#if defined(__x86_64__)
    case TJadro::Avx2:
        return Avx2;
    case TJadro::Avx512:
        return Avx2 && __builtin_cpu_supports("avx512f");
#endif
#if defined(__EMSCRIPTEN__)
    // A browser without SIMD128 would not have loaded the program at all.
    case TJadro::Simd128:
        return true;
#endif
    default:
        return false;
    }
}

// The kernels from the slowest to the fastest.
constexpr std::array<TJadro, 4> Jadra{TJadro::Skalarni, TJadro::Simd128, TJadro::Avx2, TJadro::Avx512};

TJadro Nejlepsi() noexcept
{
    TJadro Nej = TJadro::Skalarni;
    for (const TJadro J : Jadra)
        if (Umi(J))
            Nej = J;
    return Nej;
}

// Picked once, before main; the tests may choose another.
std::atomic<TJadro> Zvolene{Nejlepsi()};

} // namespace

std::vector<TJadro> DostupnaJadra()
{
    std::vector<TJadro> Vysledek;
    for (const TJadro J : Jadra)
        if (Umi(J))
            Vysledek.push_back(J);
    return Vysledek;
}

TJadro ZvoleneJadro()
{
    return Zvolene.load(std::memory_order_relaxed);
}

bool ZvolJadro(TJadro Jadro)
{
    if (!Umi(Jadro))
        return false;
    Zvolene.store(Jadro, std::memory_order_relaxed);
    return true;
}

const char *NazevJadra(TJadro Jadro)
{
    switch (Jadro) {
    case TJadro::Skalarni:
        return "skalární";
    case TJadro::Avx2:
        return "AVX2";
    case TJadro::Avx512:
        return "AVX-512";
    case TJadro::Simd128:
        return "SIMD128";
    }
    return "?";
}

TVysledekUlohy ProjdiPodstrom(const TKoren &Koren, const std::atomic<bool> &Zastavit)
{
    return ProjdiPodstrom(ZvoleneJadro(), Koren, Zastavit);
}

TVysledekUlohy ProjdiPodstrom(TJadro Jadro, const TKoren &Koren, const std::atomic<bool> &Zastavit)
{
    if (Koren.Sloupec >= Koren.N)
        return {1, 0};
    if (Koren.Sloupec == Koren.N - 1) {
        const uint32_t Deska = Koren.N < 32 ? (uint32_t{1} << Koren.N) - 1 : ~uint32_t{0};
        return {(~(Koren.Radky | Koren.Nahoru | Koren.Dolu) & Deska) != 0 ? 1U : 0U, 1};
    }
    return Funkce(Jadro)(Koren, Zastavit);
}

// One node at a time, depth first. The node being expanded lives in locals;
// the stack keeps the ones above it with the rows they have left. A node with
// two queens left to place is not stacked: its children and their solutions
// are counted on the spot.
TVysledekUlohy ProjdiSkalarne(const TKoren &Koren, const std::atomic<bool> &Zastavit)
{
    struct TUroven
    {
        uint32_t Radky;
        uint32_t Nahoru;
        uint32_t Dolu;
        uint32_t Zbyva;
    };
    const int32_t N = Koren.N;
    const uint32_t Deska = N < 32 ? (uint32_t{1} << N) - 1 : ~uint32_t{0};
    uint64_t Reseni = 0;
    uint64_t Uzly = 1;
    // The solutions of a node with two queens left, and its children.
    const auto Dve = [&](uint32_t R, uint32_t Na, uint32_t Do, uint32_t Zbyva) {
        while (Zbyva != 0) {
            const uint32_t Bit = Zbyva & (0U - Zbyva);
            Zbyva ^= Bit;
            ++Uzly;
            Reseni += (~((R | Bit) | ((Na | Bit) << 1) | ((Do | Bit) >> 1)) & Deska) != 0 ? 1U : 0U;
        }
    };
    uint32_t R = Koren.Radky;
    uint32_t Na = Koren.Nahoru;
    uint32_t Do = Koren.Dolu;
    uint32_t Zbyva = ~(R | Na | Do) & Deska;
    // Depth h holds Koren.Sloupec + h queens.
    const int32_t Posledni = N - 2 - Koren.Sloupec;
    if (Posledni == 0) {
        Dve(R, Na, Do, Zbyva);
        return {Reseni, Uzly};
    }
    std::array<TUroven, 32> Zasobnik;
    int32_t H = 0;
    // The flag is read after this many nodes, a batch as the vector kernels take.
    constexpr uint32_t Davka = 4096;
    uint32_t DoKontroly = Davka;
    for (;;) {
        if (Zbyva == 0) {
            if (H == 0)
                break;
            --H;
            const TUroven &Z = Zasobnik[static_cast<std::size_t>(H)];
            R = Z.Radky;
            Na = Z.Nahoru;
            Do = Z.Dolu;
            Zbyva = Z.Zbyva;
            continue;
        }
        const uint32_t Bit = Zbyva & (0U - Zbyva);
        Zbyva ^= Bit;
        const uint32_t R2 = R | Bit;
        const uint32_t Na2 = (Na | Bit) << 1;
        const uint32_t Do2 = (Do | Bit) >> 1;
        const uint32_t Zbyva2 = ~(R2 | Na2 | Do2) & Deska;
        ++Uzly;
        if (Zbyva2 == 0)
            continue;
        if (H + 1 == Posledni) {
            Dve(R2, Na2, Do2, Zbyva2);
            if (--DoKontroly == 0) {
                if (Zastavit.load(std::memory_order_relaxed))
                    break;
                DoKontroly = Davka;
            }
            continue;
        }
        Zasobnik[static_cast<std::size_t>(H)] = {R, Na, Do, Zbyva};
        ++H;
        R = R2;
        Na = Na2;
        Do = Do2;
        Zbyva = Zbyva2;
    }
    return {Reseni, Uzly};
}
