// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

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
    bool Bezpecna(int32_t K, int32_t M);
    int32_t NajdiDalsiBezpecnouRadku(int32_t Radka, int32_t Sloupec);
    const TPoleReseni *ResOdSloupce(int32_t M);

    int32_t N;
    TPoleReseni FReseni;
    int32_t FPocetNalezenychReseni = 0;
    uint64_t FPocetVolani = 0;
};
