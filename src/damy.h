// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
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

// What the stepping solver counts for one row of column 0: the solutions with
// their first queen there, and the safety tests made from the test of that
// row in column 0 until the test of the next row there.
struct TPocetRadky
{
    uint64_t Reseni = 0;
    uint64_t Volani = 0;
};

// What a walk below some fixed queens found: complete placements, and the
// partial ones (fewer than N queens) it passed through.
struct TVysledekUlohy
{
    uint64_t Reseni = 0;
    uint64_t Uzly = 0;
};

// Counts what a full run of TResitel counts, without stepping and without
// keeping any order, in tasks that may run on several threads at once.
//
// Every partial placement of M < N queens is tested against all N rows of
// column M exactly once, so the tests of a row of column 0 are its own test
// plus N for each partial placement below it. Rows r and N - 1 - r mirror each
// other and give the same figures; only the lower half of column 0 is walked.
// For odd N the middle row mirrors into itself, so there column 1 is walked
// below the middle only and counts twice.
//
// The tasks are the subtrees below the first two or three queens; they come
// ordered by their row of column 0.
class TPocitadlo final
{
public:
    explicit TPocitadlo(int32_t PocetDam);

    [[nodiscard]] int32_t PocetDamUlohy() const { return N; }
    [[nodiscard]] int32_t PocetUloh() const { return static_cast<int32_t>(FUlohy.size()); }
    // The rows of column 0 that are walked: 0 .. (N + 1) / 2 - 1.
    [[nodiscard]] int32_t PocetProchazenychRadek() const { return N > 0 ? (N + 1) / 2 : 0; }
    // The walked row a row of column 0 takes its figures from.
    [[nodiscard]] int32_t ProchazenaRadka(int32_t Radka) const { return Radka < N - 1 - Radka ? Radka : N - 1 - Radka; }
    [[nodiscard]] int32_t RadkaUlohy(int32_t Uloha) const { return FUlohy[static_cast<std::size_t>(Uloha)].Radka0; }

    // Walks one task; tasks may run on different threads at once. Returns
    // early, with partial figures, once Zastavit is set.
    [[nodiscard]] TVysledekUlohy SpoctiUlohu(int32_t Uloha, const std::atomic<bool> &Zastavit) const;

    // The figures of a row of column 0 from the sum of the results of all
    // tasks of its walked row.
    [[nodiscard]] TPocetRadky Radka(int32_t Radka, const TVysledekUlohy &SoucetUloh) const;

    // All rows, walked on the calling thread.
    [[nodiscard]] std::vector<TPocetRadky> SpoctiVse() const;

private:
    static constexpr int32_t MaxDam = 32;

    struct TUloha
    {
        int32_t Radka0 = 0;
        int32_t Sloupec = 0; // the first column the task fills
        uint32_t Radky = 0;
        uint32_t Nahoru = 0;
        uint32_t Dolu = 0;
        uint32_t Vaha = 1; // 2 below the middle row of an odd board
    };

    void Rozdel(int32_t Radka0, int32_t Sloupec, uint32_t Radky, uint32_t Nahoru, uint32_t Dolu, uint32_t Vaha,
                int32_t Hloubka);

    int32_t N;
    uint32_t FDeska = 0;
    std::vector<TUloha> FUlohy;
    // Partial placements of the walked rows that lie above the tasks.
    std::vector<uint64_t> FMelkeUzly;
};

// A percentage a count shows: that of a row of column 0, with the figures of
// the rows up to it.
struct THlaseniRadky
{
    int32_t Radka = 0;
    int32_t Procento = 0; // Radka * 100 / N, truncated
    TPocetRadky Dosud;    // rows 0 .. Radka together
};

// The bookkeeping of a count whose tasks end in any order. Fed the result of
// each task as it ends, it adds them up per row of column 0 and hands back
// the percentages that stepping through the solutions one by one shows, with
// the same figures and in the same order: each row's once its own figures and
// those of every row below it are final. Stepping starts at 0 % and shows a
// row at its first solution, so row 0 and a row without solutions show none.
//
// The counter must outlive it. One thread feeds it; nothing in it is shared.
class TPrubehPoctu final
{
public:
    explicit TPrubehPoctu(const TPocitadlo &Pocitadlo);

    TPrubehPoctu(const TPrubehPoctu &) = delete;
    TPrubehPoctu &operator=(const TPrubehPoctu &) = delete;

    // Adds the result of a task, each task once. Returns what it makes due,
    // in order; the view holds until the next call.
    std::span<const THlaseniRadky> Zapocti(int32_t Uloha, const TVysledekUlohy &Vysledek);

    // Every task has been heard of.
    [[nodiscard]] bool Dokonceno() const;
    // The figures of rows 0, 1, ... of column 0 as far as they are final; all
    // N of them once the count is done.
    [[nodiscard]] const std::vector<TPocetRadky> &Radky() const { return FRadky; }
    // The rows of Radky() together: the count's totals once it is done.
    [[nodiscard]] TPocetRadky Celkem() const { return FCelkem; }

private:
    void Uzavri();

    const TPocitadlo &FPocitadlo;
    // Per walked row: the results heard of so far, and the tasks still out.
    std::vector<TVysledekUlohy> FSoucty;
    std::vector<int32_t> FZbyva;
    int32_t FHotovych = 0; // walked rows 0 .. FHotovych - 1 have no task out
    std::vector<TPocetRadky> FRadky;
    TPocetRadky FCelkem;
    std::vector<THlaseniRadky> FHlaseni; // what the last call made due
};
