// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "damy.h"

#include <cstdint>
#include <vector>

// The backtracking solver written out plainly, one queen test at a time.
// Slow on purpose: the tests and benchmarks hold TResitel against it.
class TLiteralniResitel final
{
public:
    explicit TLiteralniResitel(int32_t PocetDam);

    TLiteralniResitel(const TLiteralniResitel &) = delete;
    TLiteralniResitel &operator=(const TLiteralniResitel &) = delete;

    bool NajdiDalsiReseni();

    [[nodiscard]] const TPoleReseni &Reseni() const;
    [[nodiscard]] int32_t PocetNalezenychReseni() const;
    [[nodiscard]] uint64_t PocetVolani() const;
    // For each row of column 0 reached so far, the count of tests made before
    // its own test there.
    [[nodiscard]] const std::vector<uint64_t> &VolaniPredRadkou() const;

private:
    bool Bezpecna(int32_t K, int32_t M);
    int32_t NajdiDalsiBezpecnouRadku(int32_t Radka, int32_t Sloupec);
    const TPoleReseni *ResOdSloupce(int32_t M);

    int32_t N;
    TPoleReseni FReseni;
    int32_t FPocetNalezenychReseni = 0;
    uint64_t FPocetVolani = 0;
    std::vector<uint64_t> FVolaniPredRadkou;
};

// Whether every queen of a placement stands on the board and no two attack
// each other, checked pair by pair.
[[nodiscard]] bool JeReseni(const TPoleReseni &Reseni);
