// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "damy.h"
#include "pruchod.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace {

// The rows of an N-queens board as bits; none for N <= 0, which has no board.
uint32_t Deska(int32_t N, int32_t MaxDam, const char *Chyba)
{
    if (N > MaxDam)
        throw std::invalid_argument(Chyba);
    return N > 0 ? static_cast<uint32_t>((uint64_t{1} << N) - 1) : 0;
}

} // namespace

TResitel::TResitel(int32_t PocetDam)
    : N(PocetDam)
    , FReseni(PocetDam > 0 ? static_cast<std::size_t>(PocetDam) : 0, -1)
    , FDeska(Deska(PocetDam, MaxDam, "TResitel: at most 32 queens"))
{
    // Nothing attacks the first column; the others get their masks when a
    // queen is placed left of them.
    FSloupce[0].Zbyva = FDeska;
}

// The helpers are inline so that they fold into the search loop even in a
// position-independent build, where an exported member is never inlined.

// The masks already hold the verdict of the plain walk over the columns to
// the left; what has to be kept is the count of tests.
inline bool TResitel::Bezpecna(int32_t K, int32_t M, uint64_t &Volani) const
{
    ++Volani;
    const TSloupec &S = FSloupce[static_cast<std::size_t>(M)];
    return (((S.Radky | S.DiagNahoru | S.DiagDolu) >> K) & 1U) == 0;
}

// Zbyva holds the safe rows of Sloupec above Radka. The plain search tests
// every row from Radka + 1 up to the safe one it finds (or up to N - 1); the
// bit scan jumps straight there, and the rows it skips are counted as the
// failed tests they would have been.
inline int32_t TResitel::NajdiDalsiBezpecnouRadku(int32_t Radka, int32_t Sloupec, uint32_t &Zbyva,
                                                  uint64_t &Volani) const
{
    if (Zbyva == 0) {
        Volani += static_cast<uint64_t>(N - 1 - Radka);
        return N;
    }
    const auto Dalsi = static_cast<int32_t>(std::countr_zero(Zbyva));
    Zbyva &= Zbyva - 1;
    Volani += static_cast<uint64_t>(Dalsi - 1 - Radka);
    [[maybe_unused]] const bool Ok = Bezpecna(Dalsi, Sloupec, Volani);
    assert(Ok);
    return Dalsi;
}

// The column being searched and the count live in locals; FSloupce keeps the
// columns below for backtracking and for the next request.
const TPoleReseni *TResitel::ResOdSloupce(int32_t M)
{
    int32_t *const Reseni = FReseni.data();
    const uint32_t Deska = FDeska;
    const int32_t Posledni = N - 1;
    uint64_t Volani = FPocetVolani;
    int32_t K = M;
    TSloupec S = FSloupce[static_cast<std::size_t>(K)];
    int32_t Radka = Reseni[K];
    for (;;) {
        Radka = NajdiDalsiBezpecnouRadku(Radka, K, S.Zbyva, Volani);
        if (Radka < N) {
            Reseni[K] = Radka;
            FSloupce[static_cast<std::size_t>(K)].Zbyva = S.Zbyva;
            if (K == Posledni) {
                FPocetVolani = Volani;
                return &FReseni;
            }
            const uint32_t Bit = uint32_t{1} << Radka;
            S.Radky |= Bit;
            S.DiagNahoru = (S.DiagNahoru | Bit) << 1;
            S.DiagDolu = (S.DiagDolu | Bit) >> 1;
            S.Zbyva = ~(S.Radky | S.DiagNahoru | S.DiagDolu) & Deska;
            ++K;
            TSloupec &D = FSloupce[static_cast<std::size_t>(K)];
            D.Radky = S.Radky;
            D.DiagNahoru = S.DiagNahoru;
            D.DiagDolu = S.DiagDolu;
            Radka = -1;
        } else {
            // An exhausted column is not read again until a queen is placed
            // there, so it is cleared only once the whole board is spent.
            if (--K < 0) {
                FPocetVolani = Volani;
                std::fill(FReseni.begin(), FReseni.end(), -1);
                // Every row of the first column is untried again, should the
                // search start over from there.
                FSloupce[0].Zbyva = Deska;
                return nullptr;
            }
            S = FSloupce[static_cast<std::size_t>(K)];
            Radka = Reseni[K];
        }
    }
}

// Once the board is spent the next request resumes at the last column with
// every column empty, as the plain loop does. There an empty column (-1)
// still reaches into the board along the rising diagonal, like a queen one
// row below row 0, so column k sees rows 0..k-1 attacked.
void TResitel::ObnovMasky()
{
    for (std::size_t Sloupec = 1; Sloupec < FReseni.size(); ++Sloupec) {
        const TSloupec &S = FSloupce[Sloupec - 1];
        TSloupec &D = FSloupce[Sloupec];
        D.Radky = 0;
        D.DiagNahoru = (S.DiagNahoru << 1) | 1U;
        D.DiagDolu = 0;
        D.Zbyva = ~D.DiagNahoru & FDeska;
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

TPocitadlo::TPocitadlo(int32_t PocetDam)
    : N(PocetDam)
    , FDeska(Deska(PocetDam, MaxDam, "TPocitadlo: at most 32 queens"))
{
    if (N <= 0)
        return;
    // Enough tasks for every core even on the largest boards, few enough
    // that handing them out costs nothing next to the walk.
    const int32_t Hloubka = N <= 2 ? 1 : (N < 12 ? 2 : 3);
    FMelkeUzly.assign(static_cast<std::size_t>(PocetProchazenychRadek()), 0);
    for (int32_t Radka0 = 0; Radka0 < PocetProchazenychRadek(); ++Radka0) {
        const uint32_t Bit = uint32_t{1} << Radka0;
        Rozdel(Radka0, 1, Bit, Bit << 1, Bit >> 1, 1, Hloubka);
    }
}

// At most Hloubka columns deep.
// NOLINTNEXTLINE(misc-no-recursion)
void TPocitadlo::Rozdel(int32_t Radka0, int32_t Sloupec, uint32_t Radky, uint32_t Nahoru, uint32_t Dolu,
                        uint32_t Vaha, int32_t Hloubka)
{
    if (Sloupec == Hloubka || Sloupec == N) {
        FUlohy.push_back({Radka0, Sloupec, Radky, Nahoru, Dolu, Vaha});
        return;
    }
    FMelkeUzly[static_cast<std::size_t>(Radka0)] += Vaha;
    uint32_t Volne = ~(Radky | Nahoru | Dolu) & FDeska;
    if (Sloupec == 1 && N % 2 == 1 && Radka0 == N / 2) {
        // The middle row: rows r and N - 1 - r of column 1 mirror each other.
        Volne &= (uint32_t{1} << Radka0) - 1;
        Vaha *= 2;
    }
    while (Volne != 0) {
        const uint32_t Bit = Volne & (0U - Volne);
        Volne ^= Bit;
        Rozdel(Radka0, Sloupec + 1, Radky | Bit, (Nahoru | Bit) << 1, (Dolu | Bit) >> 1, Vaha, Hloubka);
    }
}

TVysledekUlohy TPocitadlo::SpoctiUlohu(int32_t Uloha, const std::atomic<bool> &Zastavit) const
{
    const TUloha &U = FUlohy[static_cast<std::size_t>(Uloha)];
    TVysledekUlohy Vysledek = ProjdiPodstrom({N, U.Sloupec, U.Radky, U.Nahoru, U.Dolu}, Zastavit);
    Vysledek.Reseni *= U.Vaha;
    Vysledek.Uzly *= U.Vaha;
    return Vysledek;
}

TPocetRadky TPocitadlo::Radka(int32_t Radka, const TVysledekUlohy &SoucetUloh) const
{
    const uint64_t Uzly = FMelkeUzly[static_cast<std::size_t>(ProchazenaRadka(Radka))] + SoucetUloh.Uzly;
    // Its own test in column 0, then all N rows of the next column for each
    // partial placement below it.
    return {SoucetUloh.Reseni, 1 + static_cast<uint64_t>(N) * Uzly};
}

std::vector<TPocetRadky> TPocitadlo::SpoctiVse() const
{
    const std::atomic<bool> Nikdy{false};
    TPrubehPoctu Prubeh(*this);
    for (int32_t Uloha = 0; Uloha < PocetUloh(); ++Uloha)
        Prubeh.Zapocti(Uloha, SpoctiUlohu(Uloha, Nikdy));
    return Prubeh.Radky();
}

TPrubehPoctu::TPrubehPoctu(const TPocitadlo &Pocitadlo)
    : FPocitadlo(Pocitadlo)
    , FSoucty(static_cast<std::size_t>(Pocitadlo.PocetProchazenychRadek()))
    , FZbyva(static_cast<std::size_t>(Pocitadlo.PocetProchazenychRadek()), 0)
{
    const auto Radek = static_cast<std::size_t>(std::max(Pocitadlo.PocetDamUlohy(), 0));
    FRadky.reserve(Radek);
    FHlaseni.reserve(Radek);
    for (int32_t Uloha = 0; Uloha < Pocitadlo.PocetUloh(); ++Uloha)
        ++FZbyva[static_cast<std::size_t>(Pocitadlo.RadkaUlohy(Uloha))];
    // A walked row without tasks (the middle one of three queens) is final
    // from the start. It has no solutions, so nothing is due yet.
    Uzavri();
    assert(FHlaseni.empty());
}

std::span<const THlaseniRadky> TPrubehPoctu::Zapocti(int32_t Uloha, const TVysledekUlohy &Vysledek)
{
    const auto Radka = static_cast<std::size_t>(FPocitadlo.RadkaUlohy(Uloha));
    assert(FZbyva[Radka] > 0);
    FSoucty[Radka].Reseni += Vysledek.Reseni;
    FSoucty[Radka].Uzly += Vysledek.Uzly;
    --FZbyva[Radka];
    FHlaseni.clear();
    Uzavri();
    return FHlaseni;
}

bool TPrubehPoctu::Dokonceno() const
{
    return std::cmp_equal(FRadky.size(), std::max(FPocitadlo.PocetDamUlohy(), 0));
}

// Takes in the rows that have become final, in order.
void TPrubehPoctu::Uzavri()
{
    const int32_t N = FPocitadlo.PocetDamUlohy();
    const int32_t Prochazenych = FPocitadlo.PocetProchazenychRadek();
    while (FHotovych < Prochazenych && FZbyva[static_cast<std::size_t>(FHotovych)] == 0)
        ++FHotovych;
    // A row of the upper half mirrors one of the lower half; it is final when
    // that one is and every row below it is, so once the whole lower half is.
    const int32_t Konec = FHotovych == Prochazenych ? N : FHotovych;
    for (auto R = static_cast<int32_t>(FRadky.size()); R < Konec; ++R) {
        const TPocetRadky Radka = FPocitadlo.Radka(R, FSoucty[static_cast<std::size_t>(FPocitadlo.ProchazenaRadka(R))]);
        FRadky.push_back(Radka);
        FCelkem.Reseni += Radka.Reseni;
        FCelkem.Volani += Radka.Volani;
        if (R > 0 && Radka.Reseni > 0)
            FHlaseni.push_back({R, R * 100 / N, FCelkem});
    }
}
