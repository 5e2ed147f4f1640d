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
    // Rows fit 32-bit masks, so boards above 32 queens are refused with
    // std::invalid_argument; enumerating one in order would never finish.
    static constexpr int32_t MaxDam = 32;

    // What the columns left of a column attack there, and which of its safe
    // rows the search has not tried yet.
    struct TSloupec
    {
        uint32_t Radky = 0;
        uint32_t DiagNahoru = 0; // moves one row up per column
        uint32_t DiagDolu = 0;   // moves one row down per column
        uint32_t Zbyva = 0;
    };

    // The count of tests goes through Volani, which ResOdSloupce keeps in a
    // register and hands back to FPocetVolani when it returns.
    bool Bezpecna(int32_t K, int32_t M, uint64_t &Volani) const;
    int32_t NajdiDalsiBezpecnouRadku(int32_t Radka, int32_t Sloupec, uint32_t &Zbyva, uint64_t &Volani) const;
    const TPoleReseni *ResOdSloupce(int32_t M);
    void ObnovMasky();

    int32_t N;
    TPoleReseni FReseni;
    int32_t FPocetNalezenychReseni = 0;
    uint64_t FPocetVolani = 0;

    uint32_t FDeska = 0; // rows 0..N-1
    std::array<TSloupec, MaxDam> FSloupce{};
};
