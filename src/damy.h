// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Element k is the row of the queen in column k, -1 while the column is empty.
using TPoleReseni = std::vector<int32_t>;

// Enumerates the N-queens solutions one per request, in lexicographic order,
// and counts the safety tests the plain column-by-column backtracking makes.
class TResitel final
{
public:
    explicit TResitel(int32_t PocetDam); // Create

    TResitel(const TResitel &) = delete;
    TResitel &operator=(const TResitel &) = delete;

    // True with the next solution in Reseni(); false when none is left
    // (the placement is then all -1).
    bool NajdiDalsiReseni();

    [[nodiscard]] const TPoleReseni &Reseni() const { return FReseni; }
    [[nodiscard]] int32_t PocetNalezenychReseni() const { return FPocetNalezenychReseni; }
    [[nodiscard]] uint64_t PocetVolani() const { return FPocetVolani; }

private:
    // The masks are 64-bit so that shifting past row N never overflows;
    // beyond 32 queens the constructor throws std::invalid_argument
    // (enumerating such a board in order would not finish anyway).
    static constexpr int32_t MaxDam = 32;

    // What the columns left of a column attack there. Volne has a bit for
    // every safe row plus a stop bit at N, so a scan always ends by N.
    struct TSloupec
    {
        uint64_t Radky = 0;
        uint64_t DiagNahoru = 0; // moves one row up per column
        uint64_t DiagDolu = 0;   // moves one row down per column
        uint64_t Volne = 0;
    };

    bool Bezpecna(int32_t K, int32_t M);
    int32_t NajdiDalsiBezpecnouRadku(int32_t Radka, int32_t Sloupec);
    const TPoleReseni *ResOdSloupce(int32_t M);
    void Poloz(int32_t Sloupec, int32_t Radka);
    void ObnovMasky();

    int32_t N;
    TPoleReseni FReseni;
    int32_t FPocetNalezenychReseni = 0;
    uint64_t FPocetVolani = 0;

    uint64_t FDeska = 0;   // rows 0..N-1
    uint64_t FZarazka = 0; // the stop bit N
    std::array<TSloupec, MaxDam + 1> FSloupce{};
};
