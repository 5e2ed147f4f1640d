// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

// The walk in batches, written once for every vector unit. A kernel's source
// includes this inside the region compiled for its target (after every other
// header), so that the walk and the lane operations it is made of are compiled
// for that target together and fold into one loop.

#include "pruchod.h"

#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

// L, the lanes of one vector unit, gives:
//   W                          how many nodes one vector holds
//   V                          the vector of W lanes of 32 bits
//   Nacti(p)                   W lanes from p, unaligned
//   Vsem(x)                    x in every lane
//   Omez(v, k)                 v with the lanes from k on cleared
//   Nejnizsi(v)                the lowest bit of each lane
//   Xor(a, b), Nebo(a, b)
//   Dite(r, u, d, b, &r2, &u2, &d2)   the masks after a queen on b
//   Volne(r, u, d, deska)      the rows r, u, d leave free on the board
//   Nenulove(v)                a bit for each lane that is not 0
//   UlozVybrane(p, v, m)       the lanes of m, in order, to p; may write up
//                              to W lanes there
//
// Every depth below the root has a buffer of pending nodes. A step takes up to
// W nodes of one depth, gives each one child (its lowest row left to try) and
// puts the parents that have rows left back. It steps the deepest depth that
// holds a full vector, or, when none does, the shallowest that holds any, which
// fills the ones below it. So a depth holds fewer than 2 W nodes: it grows only
// while it holds fewer than W, by at most W. Nodes with two queens left are
// not stored: they are counted out as they are made, with their children and
// solutions.
template <class L>
TVysledekUlohy ProjdiDavkami(const TKoren &Koren, const std::atomic<bool> &Zastavit)
{
    constexpr int32_t W = L::W;
    constexpr int32_t Mist = 2 * W;
    using V = typename L::V;
    struct TUroven
    {
        std::array<uint32_t, Mist> Radky;
        std::array<uint32_t, Mist> Nahoru;
        std::array<uint32_t, Mist> Dolu;
        std::array<uint32_t, Mist> Zbyva; // the rows not tried yet
    };

    const int32_t N = Koren.N;
    const uint32_t Deska = N < 32 ? (uint32_t{1} << N) - 1 : ~uint32_t{0};
    // Depth h holds nodes of Koren.Sloupec + h queens; the deepest stored one
    // has two queens left to place.
    const int32_t Posledni = N - 2 - Koren.Sloupec;
    TVysledekUlohy Vysledek{0, 1};
    const uint32_t Volne = ~(Koren.Radky | Koren.Nahoru | Koren.Dolu) & Deska;
    if (Volne == 0)
        return Vysledek;

    std::array<TUroven, 31> Urovne;
    // Lanes past the nodes of a short vector are read and then ignored; they
    // hold zeros or nodes already taken, never unset memory.
    std::memset(Urovne.data(), 0, sizeof(TUroven) * static_cast<std::size_t>(Posledni + 1));
    std::array<int32_t, 32> Pocet{};
    Urovne[0].Radky[0] = Koren.Radky;
    Urovne[0].Nahoru[0] = Koren.Nahoru;
    Urovne[0].Dolu[0] = Koren.Dolu;
    Urovne[0].Zbyva[0] = Volne;
    Pocet[0] = 1;
    uint32_t Plne = 0;      // depths holding at least W nodes
    uint32_t Neprazdne = 1; // depths holding any
    const auto Oznac = [&](int32_t H) {
        const uint32_t Bit = uint32_t{1} << H;
        const int32_t P = Pocet[static_cast<std::size_t>(H)];
        Plne = P >= W ? Plne | Bit : Plne & ~Bit;
        Neprazdne = P > 0 ? Neprazdne | Bit : Neprazdne & ~Bit;
    };
    const V VDeska = L::Vsem(Deska);
    // The lanes of Ktere hold nodes with two queens left and the rows they
    // may take, one or two: each row is a child, and a child with a row free
    // has its one solution.
    const auto Dve = [&](V R, V Na, V Do, V Zbyva, uint32_t Ktere) {
        const V Prvni = L::Nejnizsi(Zbyva);
        const V Druhy = L::Xor(Zbyva, Prvni);
        const uint32_t Druhe = L::Nenulove(Druhy) & Ktere;
        V R2;
        V Na2;
        V Do2;
        L::Dite(R, Na, Do, Prvni, R2, Na2, Do2);
        const uint32_t Reseni1 = L::Nenulove(L::Volne(R2, Na2, Do2, VDeska)) & Ktere;
        L::Dite(R, Na, Do, Druhy, R2, Na2, Do2);
        const uint32_t Reseni2 = L::Nenulove(L::Volne(R2, Na2, Do2, VDeska)) & Druhe;
        Vysledek.Uzly += static_cast<uint64_t>(std::popcount(Ktere) + std::popcount(Druhe));
        Vysledek.Reseni += static_cast<uint64_t>(std::popcount(Reseni1) + std::popcount(Reseni2));
    };

    while (Neprazdne != 0 && !Zastavit.load(std::memory_order_relaxed)) {
        const int32_t H = Plne != 0 ? 31 - std::countl_zero(Plne) : std::countr_zero(Neprazdne);
        TUroven &U = Urovne[static_cast<std::size_t>(H)];
        const int32_t Celkem = Pocet[static_cast<std::size_t>(H)];
        const int32_t Od = Celkem > W ? Celkem - W : 0;
        const int32_t Kolik = Celkem - Od;
        const uint32_t Platne = (uint32_t{1} << Kolik) - 1;
        const V R = L::Nacti(&U.Radky[static_cast<std::size_t>(Od)]);
        const V Na = L::Nacti(&U.Nahoru[static_cast<std::size_t>(Od)]);
        const V Do = L::Nacti(&U.Dolu[static_cast<std::size_t>(Od)]);
        V Zbyva = L::Nacti(&U.Zbyva[static_cast<std::size_t>(Od)]);
        if (Kolik < W)
            Zbyva = L::Omez(Zbyva, Kolik);
        const V Bit = L::Nejnizsi(Zbyva);
        const V Dalsi = L::Xor(Zbyva, Bit); // the rows left after this one
        V R2;
        V Na2;
        V Do2;
        L::Dite(R, Na, Do, Bit, R2, Na2, Do2);
        const V Zbyva2 = L::Volne(R2, Na2, Do2, VDeska);
        const uint32_t Deti = L::Nenulove(Zbyva2) & Platne;
        if (H == Posledni) {
            // Only a root with two queens left is stored this deep.
            Dve(R, Na, Do, Zbyva, Platne);
            Pocet[static_cast<std::size_t>(H)] = Od;
        } else {
            // One child a lane.
            Vysledek.Uzly += static_cast<uint64_t>(Kolik);
            const uint32_t Zustava = L::Nenulove(Dalsi);
            L::UlozVybrane(&U.Radky[static_cast<std::size_t>(Od)], R, Zustava);
            L::UlozVybrane(&U.Nahoru[static_cast<std::size_t>(Od)], Na, Zustava);
            L::UlozVybrane(&U.Dolu[static_cast<std::size_t>(Od)], Do, Zustava);
            L::UlozVybrane(&U.Zbyva[static_cast<std::size_t>(Od)], Dalsi, Zustava);
            Pocet[static_cast<std::size_t>(H)] = Od + std::popcount(Zustava);
            if (H + 1 == Posledni) {
                // Children with two queens left are counted out at once.
                Dve(R2, Na2, Do2, Zbyva2, Deti);
            } else {
                // A child with no row free ends there; it is counted as made.
                const std::size_t Pod = static_cast<std::size_t>(H) + 1;
                TUroven &D = Urovne[Pod];
                const auto Konec = static_cast<std::size_t>(Pocet[Pod]);
                assert(Konec < static_cast<std::size_t>(W));
                L::UlozVybrane(&D.Radky[Konec], R2, Deti);
                L::UlozVybrane(&D.Nahoru[Konec], Na2, Deti);
                L::UlozVybrane(&D.Dolu[Konec], Do2, Deti);
                L::UlozVybrane(&D.Zbyva[Konec], Zbyva2, Deti);
                Pocet[Pod] += std::popcount(Deti);
                Oznac(H + 1);
            }
        }
        Oznac(H);
    }
    return Vysledek;
}
