// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "damy.h"

#include <bit>
#include <cassert>
#include <stdexcept>

TResitel::TResitel(int32_t PocetDam)
    : N(PocetDam)
{
    if (N > MaxDam)
        throw std::invalid_argument("TResitel: at most 32 queens");
    if (N <= 0)
        return;
    FReseni.assign(static_cast<std::size_t>(N), -1);
    FDeska = (uint64_t{1} << N) - 1;
    FZarazka = uint64_t{1} << N;
    // Nothing attacks the first column; the other columns get their masks
    // when a queen is placed left of them.
    FSloupce[0].Volne = FDeska | FZarazka;
}

// The plain test walks the columns left of M; the masks already hold their
// verdict, so only the count of tests is kept honest here.
bool TResitel::Bezpecna(int32_t K, int32_t M)
{
    ++FPocetVolani;
    return ((FSloupce[static_cast<std::size_t>(M)].Volne >> K) & 1U) != 0;
}

// The plain search tests every row from Radka + 1 up to the safe one it finds
// (or up to N - 1). The bit scan jumps straight there, and the rows it skips
// are counted as the failed tests they would have been.
int32_t TResitel::NajdiDalsiBezpecnouRadku(int32_t Radka, int32_t Sloupec)
{
    const uint64_t Vyssi = ~uint64_t{0} << (Radka + 1);
    const auto Radka2 =
        static_cast<int32_t>(std::countr_zero(FSloupce[static_cast<std::size_t>(Sloupec)].Volne & Vyssi));
    if (Radka2 >= N) {
        FPocetVolani += static_cast<uint64_t>(N - 1 - Radka);
        return N;
    }
    FPocetVolani += static_cast<uint64_t>(Radka2 - 1 - Radka);
    [[maybe_unused]] const bool Ok = Bezpecna(Radka2, Sloupec);
    assert(Ok);
    return Radka2;
}

// Masks of the next column after a queen goes to Radka (>= 0) in Sloupec.
void TResitel::Poloz(int32_t Sloupec, int32_t Radka)
{
    const TSloupec &S = FSloupce[static_cast<std::size_t>(Sloupec)];
    TSloupec &D = FSloupce[static_cast<std::size_t>(Sloupec) + 1];
    const uint64_t Bit = uint64_t{1} << Radka;
    D.Radky = S.Radky | Bit;
    D.DiagNahoru = (S.DiagNahoru | Bit) << 1;
    D.DiagDolu = (S.DiagDolu | Bit) >> 1;
    D.Volne = (~(D.Radky | D.DiagNahoru | D.DiagDolu) & FDeska) | FZarazka;
}

const TPoleReseni *TResitel::ResOdSloupce(int32_t M)
{
    int32_t K = M;
    while (K >= 0) {
        const auto k = static_cast<std::size_t>(K);
        const int32_t R = NajdiDalsiBezpecnouRadku(FReseni[k], K);
        if (R < N) {
            FReseni[k] = R;
            ++K;
            if (K == N)
                return &FReseni;
            Poloz(K - 1, R);
        } else {
            FReseni[k] = -1;
            --K;
        }
    }
    return nullptr;
}

// Once the board is spent the next request resumes at the last column with
// every column empty, exactly like the plain loop. There an empty column (-1)
// still reaches into the board along the rising diagonal, a queen one row
// below row 0, so the masks are rebuilt from the placement that way.
void TResitel::ObnovMasky()
{
    for (int32_t Sloupec = 0; Sloupec + 1 < N; ++Sloupec) {
        const int32_t Radka = FReseni[static_cast<std::size_t>(Sloupec)];
        if (Radka >= 0) {
            Poloz(Sloupec, Radka);
            continue;
        }
        const TSloupec &S = FSloupce[static_cast<std::size_t>(Sloupec)];
        TSloupec &D = FSloupce[static_cast<std::size_t>(Sloupec) + 1];
        D.Radky = S.Radky;
        D.DiagNahoru = (S.DiagNahoru << 1) | 1U;
        D.DiagDolu = S.DiagDolu >> 1;
        D.Volne = (~(D.Radky | D.DiagNahoru | D.DiagDolu) & FDeska) | FZarazka;
    }
}

bool TResitel::NajdiDalsiReseni()
{
    if (N <= 0)
        return false;
    int32_t Start = 0;
    if (FPocetNalezenychReseni > 0) {
        Start = N - 1;
        if (FReseni[static_cast<std::size_t>(Start)] < 0)
            ObnovMasky();
    }
    if (ResOdSloupce(Start) == nullptr)
        return false;
    ++FPocetNalezenychReseni;
    return true;
}
