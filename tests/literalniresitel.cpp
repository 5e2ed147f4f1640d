// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "literalniresitel.h"

#include <cstddef>
#include <cstdlib>

// Searches for queen placements column by column, going back a column when no row is left.
// FReseni[column] holds the queen's row, or -1 where none stands, and serves as both the result
// and the search state: each NajdiDalsiReseni call resumes from what the last one left there.
// Bezpecna counts its own calls.
TLiteralniResitel::TLiteralniResitel(int32_t PocetDam)
    : N(PocetDam)
    , FReseni(PocetDam > 0 ? static_cast<std::size_t>(PocetDam) : 0, -1)
{
}

// Queen at row K in column M against the columns before it: row i is checked
// against column i and the diagonals against column M - 1 - i, i + 1 apart.
bool TLiteralniResitel::Bezpecna(int32_t K, int32_t M)
{
    // Recorded before the increment, so the first entry is 0.
    if (M == 0)
        FVolaniPredRadkou.push_back(FPocetVolani);
    ++FPocetVolani;
    if (M == 0)
        return true;
    bool Konflikt = false;
    for (int32_t i = 0; i < M && !Konflikt; ++i) {
        // With M = 3, i = 0 pairs row check 0 with diagonal column 2, and i = 2 the reverse, so
        // each earlier column gets both checks.
        const int32_t c = M - 1 - i;
        const int32_t Ri = FReseni[static_cast<std::size_t>(i)];
        const int32_t Rc = FReseni[static_cast<std::size_t>(c)];
        Konflikt = Ri == K || K - (i + 1) == Rc || K + (i + 1) == Rc;
    }
    return !Konflikt;
}

int32_t TLiteralniResitel::NajdiDalsiBezpecnouRadku(int32_t Radka, int32_t Sloupec)
{
    // Radka is the row last tried: -1 starts at row 0. A result of N means the column is
    // exhausted.
    int32_t r = Radka + 1;
    while (r < N) {
        if (Bezpecna(r, Sloupec))
            break;
        ++r;
    }
    return r;
}

const TPoleReseni *TLiteralniResitel::ResOdSloupce(int32_t M)
{
    int32_t K = M;
    while (K >= 0) {
        const auto k = static_cast<std::size_t>(K);
        const int32_t r = NajdiDalsiBezpecnouRadku(FReseni[k], K);
        if (r < N) {
            FReseni[k] = r;
            ++K;
            if (K == N)
                return &FReseni;
        } else {
            // Cleared so that the next visit to this column starts at row 0 again.
            FReseni[k] = -1;
            --K;
        }
    }
    return nullptr;
}

bool TLiteralniResitel::NajdiDalsiReseni()
{
    // An empty board has no placement to index.
    if (N <= 0)
        return false;
    // After a solution the last column still holds its queen, so the search moves on from there:
    // for N = 4, {1, 3, 0, 2} resumes in column 3 at row 3.
    const int32_t Start = FPocetNalezenychReseni == 0 ? 0 : N - 1;
    if (ResOdSloupce(Start) == nullptr)
        return false;
    ++FPocetNalezenychReseni;
    return true;
}

const TPoleReseni &TLiteralniResitel::Reseni() const
{
    // The reference shows the live search state, so the next search changes what it reads.
    return FReseni;
}

int32_t TLiteralniResitel::PocetNalezenychReseni() const
{
    return FPocetNalezenychReseni;
}

uint64_t TLiteralniResitel::PocetVolani() const
{
    return FPocetVolani;
}

const std::vector<uint64_t> &TLiteralniResitel::VolaniPredRadkou() const
{
    return FVolaniPredRadkou;
}

bool JeReseni(const TPoleReseni &Reseni)
{
    const auto n = static_cast<int32_t>(Reseni.size());
    for (int32_t a = 0; a < n; ++a) {
        const int32_t Ra = Reseni[static_cast<std::size_t>(a)];
        if (Ra < 0 || Ra >= n)
            return false;
        for (int32_t b = 0; b < a; ++b) {
            const int32_t Rb = Reseni[static_cast<std::size_t>(b)];
            if (Ra == Rb || std::abs(Ra - Rb) == a - b)
                return false;
        }
    }
    return true;
}
