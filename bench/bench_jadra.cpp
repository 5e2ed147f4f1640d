// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The count's kernels against two counters of solutions only, for 14 to 17
// queens, on one core and on all the process may use:
//  - Somers: the classic bitwise walk on an explicit stack, the board halved by
//    the mirror of the first column;
//  - Osmerne: the walk over classes of the board's eight symmetries, which
//    visits about an eighth of the solutions' tree and weighs each class.
// The runs are interleaved at random and repeated; the table at the end gives
// the medians and their ratios. Beside the program's kernels, on one core only:
//  - SSE128: the browser's kernel built natively with SSE, for what the lanes
//    give against what WebAssembly costs;
//  - SIMD128 in node: the browser's kernel built with emscripten and run by
//    node's V8 on the same core, its count timed inside it. On one core everything runs on the calling
// thread, pinned to the last CPU the process may use; on all cores the tasks
// go to the program's shared pool, and user ÷ wall time says how many cores
// the shared machine really gave.
#include "damy.h"
#include "platforma/vlakno.h"
#include "jadro_sse.h"
#include "pruchod.h"
#include "znama.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sched.h>
#include <sys/resource.h>

namespace {

uint32_t Deska(int32_t n)
{
    return (uint32_t{1} << n) - 1;
}

// ---------------------------------------------------------------- Somers

struct TDvojice
{
    uint32_t Radky, Nahoru, Dolu;
};

// The placements of the first two columns that the mirror leaves, each
// standing for itself and its mirror image.
std::vector<TDvojice> SomersUlohy(int32_t n)
{
    std::vector<TDvojice> Ulohy;
    const uint32_t D = Deska(n);
    for (int32_t Prvni = 0; Prvni < (n + 1) / 2; ++Prvni) {
        const uint32_t B = uint32_t{1} << Prvni;
        uint32_t Volne = ~(B | (B << 1) | (B >> 1)) & D;
        // The middle row mirrors into itself: its second column is halved.
        if (n % 2 == 1 && Prvni == n / 2)
            Volne &= B - 1;
        while (Volne != 0) {
            const uint32_t C = Volne & (0U - Volne);
            Volne ^= C;
            Ulohy.push_back({B | C, ((B << 1) | C) << 1, ((B >> 1) | C) >> 1});
        }
    }
    return Ulohy;
}

// Below two queens, row by row on an explicit stack, the solutions counted in
// the last column.
uint64_t SomersPod(int32_t n, const TDvojice &U)
{
    const uint32_t D = Deska(n);
    std::array<uint32_t, 32> Volne{};
    std::array<uint32_t, 32> Radky{};
    std::array<uint32_t, 32> Nahoru{};
    std::array<uint32_t, 32> Dolu{};
    const int32_t Posledni = n - 1;
    int32_t S = 2;
    Radky[2] = U.Radky;
    Nahoru[2] = U.Nahoru;
    Dolu[2] = U.Dolu;
    Volne[2] = ~(U.Radky | U.Nahoru | U.Dolu) & D;
    uint64_t Reseni = 0;
    for (;;) {
        uint32_t &V = Volne[static_cast<std::size_t>(S)];
        if (V == 0) {
            if (--S < 2)
                break;
            continue;
        }
        const uint32_t B = V & (0U - V);
        V ^= B;
        if (S == Posledni) {
            ++Reseni;
            continue;
        }
        const auto I = static_cast<std::size_t>(S);
        Radky[I + 1] = Radky[I] | B;
        Nahoru[I + 1] = (Nahoru[I] | B) << 1;
        Dolu[I + 1] = (Dolu[I] | B) >> 1;
        Volne[I + 1] = ~(Radky[I + 1] | Nahoru[I + 1] | Dolu[I + 1]) & D;
        ++S;
    }
    return Reseni;
}

// ---------------------------------------------------------------- Osmerne

// The rows as bits, row y's queen in Pole[y]. A class of solutions under the
// eight symmetries is counted once, at its least member in the order of the
// rows read as numbers, and weighed by its size: 2, 4 or 8.
struct TOsmerne
{
    int32_t N = 0;
    int32_t Posledni = 0;
    uint32_t Maska = 0;
    uint32_t Horni = 0;  // the last column
    uint32_t Okraje = 0; // the first and last columns
    uint32_t Konec = 0;  // the columns the last row must leave
    uint32_t KoncovyBit = 0;
    int32_t Mez1 = 0;
    int32_t Mez2 = 0;
    bool Roh = false;
    std::array<uint32_t, 32> Pole{};
    uint64_t Pocet2 = 0;
    uint64_t Pocet4 = 0;
    uint64_t Pocet8 = 0;
    // Where the walk is cut into tasks, and the tasks found there.
    int32_t Rez = -1;
    struct TUloha;
    std::vector<TUloha> *Ulohy = nullptr;

    explicit TOsmerne(int32_t n)
        : N(n)
        , Posledni(n - 1)
        , Maska(Deska(n))
        , Horni(uint32_t{1} << (n - 1))
    {
    }

    [[nodiscard]] uint64_t Celkem() const { return 2 * Pocet2 + 4 * Pocet4 + 8 * Pocet8; }

    void Stav(int32_t y, uint32_t Nahoru, uint32_t Radky, uint32_t Dolu);

    // A queen in the corner: only rotations by 90 degrees and the diagonal
    // mirror could keep it there, and the second queen's bound rules the
    // mirror out, so every class has 8.
    void Rohova(int32_t y, uint32_t Nahoru, uint32_t Radky, uint32_t Dolu)
    {
        if (y == Rez) {
            Stav(y, Nahoru, Radky, Dolu);
            return;
        }
        uint32_t Volne = Maska & ~(Nahoru | Radky | Dolu);
        if (y == Posledni) {
            if (Volne != 0) {
                Pole[static_cast<std::size_t>(y)] = Volne;
                ++Pocet8;
            }
            return;
        }
        if (y < Mez1)
            Volne &= ~uint32_t{2};
        while (Volne != 0) {
            const uint32_t B = Volne & (0U - Volne);
            Volne ^= B;
            Pole[static_cast<std::size_t>(y)] = B;
            Rohova(y + 1, (Nahoru | B) << 1, Radky | B, (Dolu | B) >> 1);
        }
    }

    void Ostatni(int32_t y, uint32_t Nahoru, uint32_t Radky, uint32_t Dolu)
    {
        if (y == Rez) {
            Stav(y, Nahoru, Radky, Dolu);
            return;
        }
        uint32_t Volne = Maska & ~(Nahoru | Radky | Dolu);
        if (y == Posledni) {
            if (Volne != 0 && (Volne & Konec) == 0) {
                Pole[static_cast<std::size_t>(y)] = Volne;
                Porovnej();
            }
            return;
        }
        if (y < Mez1) {
            Volne &= ~Okraje;
        } else if (y == Mez2) {
            if ((Radky & Okraje) == 0)
                return;
            if ((Radky & Okraje) != Okraje)
                Volne &= Okraje;
        }
        while (Volne != 0) {
            const uint32_t B = Volne & (0U - Volne);
            Volne ^= B;
            Pole[static_cast<std::size_t>(y)] = B;
            Ostatni(y + 1, (Nahoru | B) << 1, Radky | B, (Dolu | B) >> 1);
        }
    }

    // The solution against its rotations: counted when none is less, in the
    // class of the smallest rotation that gives it back.
    void Porovnej()
    {
        const auto D = [this](int32_t I) { return Pole[static_cast<std::size_t>(I)]; };
        int32_t Vlastni = 0;
        if (D(Mez2) == 1) { // by 90 degrees
            uint32_t Vzor = 2;
            for (Vlastni = 1; Vlastni <= Posledni; ++Vlastni, Vzor <<= 1) {
                uint32_t Bit = 1;
                for (int32_t Ty = Posledni; D(Ty) != Vzor && D(Vlastni) >= Bit; --Ty)
                    Bit <<= 1;
                if (D(Vlastni) > Bit)
                    return;
                if (D(Vlastni) < Bit)
                    break;
            }
            if (Vlastni > Posledni) {
                ++Pocet2;
                return;
            }
        }
        if (D(Posledni) == KoncovyBit) { // by 180 degrees
            int32_t Ty = Posledni - 1;
            for (Vlastni = 1; Vlastni <= Posledni; ++Vlastni, --Ty) {
                uint32_t Bit = 1;
                for (uint32_t Vzor = Horni; Vzor != D(Ty) && D(Vlastni) >= Bit; Vzor >>= 1)
                    Bit <<= 1;
                if (D(Vlastni) > Bit)
                    return;
                if (D(Vlastni) < Bit)
                    break;
            }
            if (Vlastni > Posledni) {
                ++Pocet4;
                return;
            }
        }
        if (D(Mez1) == Horni) { // by 270 degrees
            uint32_t Vzor = Horni >> 1;
            for (Vlastni = 1; Vlastni <= Posledni; ++Vlastni, Vzor >>= 1) {
                uint32_t Bit = 1;
                for (int32_t Ty = 0; D(Ty) != Vzor && D(Vlastni) >= Bit; ++Ty)
                    Bit <<= 1;
                if (D(Vlastni) > Bit)
                    return;
                if (D(Vlastni) < Bit)
                    break;
            }
        }
        ++Pocet8;
    }

    // The whole walk, or with Rez set, its tasks.
    void Vse()
    {
        Pole[0] = 1;
        Roh = true;
        for (Mez1 = 2; Mez1 < Posledni; ++Mez1) {
            const uint32_t B = uint32_t{1} << Mez1;
            Pole[1] = B;
            Rohova(2, (2 | B) << 1, 1 | B, B >> 1);
        }
        Roh = false;
        Okraje = Horni | 1;
        Konec = Horni | 1;
        KoncovyBit = Horni >> 1;
        for (Mez1 = 1, Mez2 = N - 2; Mez1 < Mez2; ++Mez1, --Mez2) {
            const uint32_t B = uint32_t{1} << Mez1;
            Pole[0] = B;
            Ostatni(1, B << 1, B, B >> 1);
            Konec |= (Konec >> 1) | (Konec << 1);
            KoncovyBit >>= 1;
        }
    }
};

struct TOsmerne::TUloha
{
    TOsmerne Kopie;
    int32_t y;
    uint32_t Nahoru, Radky, Dolu;
};

void TOsmerne::Stav(int32_t y, uint32_t Nahoru, uint32_t Radky, uint32_t Dolu)
{
    TOsmerne Kopie = *this;
    Kopie.Rez = -1;
    Kopie.Ulohy = nullptr;
    Ulohy->push_back({Kopie, y, Nahoru, Radky, Dolu});
}

uint64_t OsmernePod(TOsmerne::TUloha &U)
{
    if (U.Kopie.Roh)
        U.Kopie.Rohova(U.y, U.Nahoru, U.Radky, U.Dolu);
    else
        U.Kopie.Ostatni(U.y, U.Nahoru, U.Radky, U.Dolu);
    return U.Kopie.Celkem();
}

// ---------------------------------------------------------------- the runs

// Pins the calling thread to one CPU, or back to all the process may use.
class TPripnuti
{
public:
    TPripnuti() { sched_getaffinity(0, sizeof(FVse), &FVse); }

    void Jedno() const
    {
        cpu_set_t Jedno;
        CPU_ZERO(&Jedno);
        CPU_SET(Posledni(), &Jedno);
        sched_setaffinity(0, sizeof(Jedno), &Jedno);
    }
    void Vse() const { sched_setaffinity(0, sizeof(FVse), &FVse); }
    [[nodiscard]] int Posledni() const
    {
        int Cpu = 0;
        for (int I = 0; I < CPU_SETSIZE; ++I)
            if (CPU_ISSET(I, &FVse))
                Cpu = I;
        return Cpu;
    }
    [[nodiscard]] int Pocet() const { return CPU_COUNT(&FVse); }

private:
    cpu_set_t FVse{};
};

const TPripnuti &Pripnuti()
{
    static const TPripnuti P;
    return P;
}

double UzivatelskyCas()
{
    rusage U{};
    getrusage(RUSAGE_SELF, &U);
    return static_cast<double>(U.ru_utime.tv_sec) + static_cast<double>(U.ru_utime.tv_usec) * 1e-6;
}

// What one count gave; where it timed itself, its time and the processor
// time it took, in seconds.
struct TBeh
{
    TCisla Cisla;
    double Cas = -1;
    double Procesor = -1;
};

// Runs Prace (a count on one core or on all) State's iterations long, timing
// each itself unless the count did, and checks what it counted.
void Mer(benchmark::State &State, bool VseJadra, const std::function<TBeh()> &Prace, bool SPokusy)
{
    const TCisla Cil = Ocekavana(State.range(0));
    if (VseJadra)
        Pripnuti().Vse();
    else
        Pripnuti().Jedno();
    double Uzivatel = 0;
    double Zed = 0;
    for ([[maybe_unused]] auto _ : State) {
        const double U0 = UzivatelskyCas();
        const auto T0 = std::chrono::steady_clock::now();
        const TBeh Beh = Prace();
        const TCisla &C = Beh.Cisla;
        const double T = Beh.Cas >= 0 ? Beh.Cas
                                      : std::chrono::duration<double>(std::chrono::steady_clock::now() - T0).count();
        Uzivatel += Beh.Procesor >= 0 ? Beh.Procesor : UzivatelskyCas() - U0;
        Zed += T;
        State.SetIterationTime(T);
        if (C.Reseni != Cil.Reseni || (SPokusy && C.Volani != Cil.Volani)) {
            State.SkipWithError("totals differ from the known figures");
            break;
        }
    }
    Pripnuti().Vse();
    State.counters["jader"] = Zed > 0 ? Uzivatel / Zed : 0;
}

TCisla Jadro1(TJadro Jadro, int32_t n)
{
    ZvolJadro(Jadro);
    TCisla C{0, 0};
    for (const TPocetRadky &R : TPocitadlo(n).SpoctiVse()) {
        C.Reseni += R.Reseni;
        C.Volani += R.Volani;
    }
    return C;
}

// As the program's count runs it: the tasks on the shared pool, added up per
// walked row as they end.
TCisla JadroVse(TJadro Jadro, int32_t n)
{
    ZvolJadro(Jadro);
    const TPocitadlo Pocitadlo(n);
    std::vector<TVysledekUlohy> Vysledky(static_cast<std::size_t>(Pocitadlo.PocetUloh()));
    std::vector<TVysledekUlohy> Soucty(static_cast<std::size_t>(Pocitadlo.PocetProchazenychRadek()));
    ProvedUlohy(
        Pocitadlo.PocetUloh(),
        [&](int I) { Vysledky[static_cast<std::size_t>(I)] = Pocitadlo.SpoctiUlohu(I, PriznakKonce()); },
        [&](int I) {
            TVysledekUlohy &S = Soucty[static_cast<std::size_t>(Pocitadlo.RadkaUlohy(I))];
            S.Reseni += Vysledky[static_cast<std::size_t>(I)].Reseni;
            S.Uzly += Vysledky[static_cast<std::size_t>(I)].Uzly;
        });
    TCisla C{0, 0};
    for (int32_t R = 0; R < n; ++R) {
        const TPocetRadky Radka = Pocitadlo.Radka(R, Soucty[static_cast<std::size_t>(Pocitadlo.ProchazenaRadka(R))]);
        C.Reseni += Radka.Reseni;
        C.Volani += Radka.Volani;
    }
    return C;
}

// The competitors' tasks on the same pool.
uint64_t NaFondu(int Pocet, const std::function<uint64_t(int)> &Uloha)
{
    std::vector<uint64_t> Vysledky(static_cast<std::size_t>(Pocet));
    uint64_t Soucet = 0;
    ProvedUlohy(
        Pocet, [&](int I) { Vysledky[static_cast<std::size_t>(I)] = Uloha(I); },
        [&](int I) { Soucet += Vysledky[static_cast<std::size_t>(I)]; });
    return Soucet;
}

TCisla Somers(int32_t n, bool VseJadra)
{
    const std::vector<TDvojice> Ulohy = SomersUlohy(n);
    uint64_t Polovina = 0;
    if (VseJadra) {
        Polovina = NaFondu(static_cast<int>(Ulohy.size()),
                           [&](int I) { return SomersPod(n, Ulohy[static_cast<std::size_t>(I)]); });
    } else {
        for (const TDvojice &U : Ulohy)
            Polovina += SomersPod(n, U);
    }
    return {2 * Polovina, 0};
}

TCisla Osmerne(int32_t n, bool VseJadra)
{
    if (!VseJadra) {
        TOsmerne O(n);
        O.Vse();
        return {O.Celkem(), 0};
    }
    std::vector<TOsmerne::TUloha> Ulohy;
    TOsmerne O(n);
    O.Rez = 4;
    O.Ulohy = &Ulohy;
    O.Vse();
    return {
        NaFondu(static_cast<int>(Ulohy.size()), [&](int I) { return OsmernePod(Ulohy[static_cast<std::size_t>(I)]); }),
        0};
}

// The program's tasks, split as TPocitadlo splits them three columns deep,
// walked by a kernel the program does not have; the totals as the count makes
// them from the tasks' figures.
TCisla SUlohami(const std::function<TVysledekUlohy(const TKoren &, const std::atomic<bool> &)> &Projdi, int32_t n)
{
    const uint32_t D = Deska(n);
    const int32_t Prochazenych = (n + 1) / 2;
    std::vector<TVysledekUlohy> Radky(static_cast<std::size_t>(Prochazenych));
    const std::atomic<bool> Nikdy{false};
    // NOLINTNEXTLINE(misc-no-recursion)
    const std::function<void(int32_t, int32_t, uint32_t, uint32_t, uint32_t, uint32_t)> Rozdel =
        [&](int32_t Radka0, int32_t Sloupec, uint32_t R, uint32_t Na, uint32_t Do, uint32_t Vaha) {
            TVysledekUlohy &Soucet = Radky[static_cast<std::size_t>(Radka0)];
            if (Sloupec == 3) {
                const TVysledekUlohy V = Projdi({n, Sloupec, R, Na, Do}, Nikdy);
                Soucet.Reseni += Vaha * V.Reseni;
                Soucet.Uzly += Vaha * V.Uzly;
                return;
            }
            Soucet.Uzly += Vaha;
            uint32_t Volne = ~(R | Na | Do) & D;
            if (Sloupec == 1 && n % 2 == 1 && Radka0 == n / 2) {
                Volne &= (uint32_t{1} << Radka0) - 1;
                Vaha *= 2;
            }
            while (Volne != 0) {
                const uint32_t B = Volne & (0U - Volne);
                Volne ^= B;
                Rozdel(Radka0, Sloupec + 1, R | B, (Na | B) << 1, (Do | B) >> 1, Vaha);
            }
        };
    for (int32_t Radka0 = 0; Radka0 < Prochazenych; ++Radka0) {
        const uint32_t B = uint32_t{1} << Radka0;
        Rozdel(Radka0, 1, B, B << 1, B >> 1, 1);
    }
    TCisla C{0, 0};
    for (int32_t R = 0; R < n; ++R) {
        const TVysledekUlohy &Radka = Radky[static_cast<std::size_t>(std::min(R, n - 1 - R))];
        C.Reseni += Radka.Reseni;
        C.Volani += 1 + (static_cast<uint64_t>(n) * Radka.Uzly);
    }
    return C;
}

#if defined(RAVELKA_SIMD128_NODE)
// The last of two counts in node, the first warming its engine up as the
// page's own start does: its time, from inside, and its totals.
TBeh VNode(int32_t n)
{
    const std::string Prikaz = std::string("node " RAVELKA_SIMD128_NODE " ") + std::to_string(n) + " 2";
    const std::unique_ptr<FILE, int (*)(FILE *)> Vystup(popen(Prikaz.c_str(), "r"), pclose);
    TBeh Beh{{0, 0}, -1, -1};
    if (!Vystup)
        return Beh;
    double Cas = 0;
    double Procesor = 0;
    unsigned long long Reseni = 0;
    unsigned long long Volani = 0;
    while (std::fscanf(Vystup.get(), "%lf %lf %llu %llu", &Cas, &Procesor, &Reseni, &Volani) == 4)
        Beh = {{Reseni, Volani}, Cas, Procesor};
    return Beh;
}
#endif

struct TVarianta
{
    std::string Nazev;
    std::function<TBeh(int32_t, bool)> Pocitej;
    bool SPokusy;
    bool JenJedno = false; // on one core only
};

// A count that times itself not.
template <class F>
std::function<TBeh(int32_t, bool)> Merena(F Pocitej)
{
    return [Pocitej](int32_t n, bool VseJadra) { return TBeh{Pocitej(n, VseJadra), -1, -1}; };
}

std::vector<TVarianta> Varianty()
{
    std::vector<TVarianta> V = {
        {"Somers", Merena(Somers), false},
        {"Osmerne", Merena(Osmerne), false},
    };
    for (const TJadro J : DostupnaJadra())
        V.push_back({NazevJadra(J),
                     Merena([J](int32_t n, bool VseJadra) { return VseJadra ? JadroVse(J, n) : Jadro1(J, n); }), true});
    if (__builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("popcnt")
        && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2"))
        V.push_back({"SSE128", Merena([](int32_t n, bool) { return SUlohami(ProjdiSse128, n); }), true, true});
#if defined(RAVELKA_SIMD128_NODE)
    V.push_back({"SIMD128 v node", [](int32_t n, bool) { return VNode(n); }, true, true});
#endif
    return V;
}

constexpr int NejmensiN = 14;
constexpr int NejvetsiN = 17;

// Keeps the median over the repetitions of each benchmark and its cores.
class TSberac final : public benchmark::ConsoleReporter
{
public:
    struct TZaznamy
    {
        std::vector<double> Casy; // seconds
        std::vector<double> Jader;
    };
    std::map<std::string, TZaznamy> Behy;
    bool Chyba = false;

    void ReportRuns(const std::vector<Run> &Vysledky) override
    {
        for (const Run &B : Vysledky) {
            if (B.run_type != Run::RT_Iteration)
                continue;
            if (B.error_occurred || B.iterations == 0) {
                Chyba = Chyba || B.error_occurred;
                continue;
            }
            TZaznamy &T = Behy[B.run_name.function_name + "/" + B.run_name.args];
            T.Casy.push_back(B.real_accumulated_time / static_cast<double>(B.iterations));
            const auto J = B.counters.find("jader");
            T.Jader.push_back(J == B.counters.end() ? 0.0 : static_cast<double>(J->second));
        }
        ConsoleReporter::ReportRuns(Vysledky);
    }

    static double Median(std::vector<double> X)
    {
        if (X.empty())
            return -1;
        std::sort(X.begin(), X.end());
        const std::size_t S = X.size() / 2;
        return X.size() % 2 == 1 ? X[S] : (X[S - 1] + X[S]) / 2;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication Aplikace(argc, argv);
    FondUloh().setMaxThreadCount(QThread::idealThreadCount());
    // The repetitions of all the runs in a random order, so that a busy spell
    // of the shared machine falls on every variant alike.
    std::vector<char *> Argumenty(argv, argv + argc);
    std::string Promichat = "--benchmark_enable_random_interleaving=true";
    Argumenty.insert(Argumenty.begin() + 1, Promichat.data());
    int Pocet = static_cast<int>(Argumenty.size());
    benchmark::Initialize(&Pocet, Argumenty.data());
    if (benchmark::ReportUnrecognizedArguments(Pocet, Argumenty.data()))
        return 1;
    const std::vector<TVarianta> Vsechny = Varianty();
    for (int n = NejmensiN; n <= NejvetsiN; ++n)
        for (const TVarianta &V : Vsechny)
            for (const bool VseJadra : {false, true}) {
                if (VseJadra && V.JenJedno)
                    continue;
                auto *B = benchmark::RegisterBenchmark(
                    (V.Nazev + (VseJadra ? "/vse" : "/1")).c_str(), [&V, VseJadra](benchmark::State &State) {
                        const auto Pocet = static_cast<int32_t>(State.range(0));
                        Mer(
                            State, VseJadra, [&] { return V.Pocitej(Pocet, VseJadra); }, V.SPokusy);
                    });
                B->Arg(n)->UseManualTime()->Unit(benchmark::kMillisecond);
                // A pass at 16 or 17 takes seconds: one a repetition.
                if (n >= 16)
                    B->Iterations(1);
                B->Repetitions(n >= 17 ? 3 : 5);
            }
    const std::string ZatezPred = Zatez();
    TSberac Sberac;
    benchmark::RunSpecifiedBenchmarks(&Sberac);
    benchmark::Shutdown();

    const auto Cas = [&](const std::string &Nazev, bool VseJadra, int n) {
        const auto It = Sberac.Behy.find(Nazev + (VseJadra ? "/vse/" : "/1/") + std::to_string(n));
        return It == Sberac.Behy.end() ? -1.0 : TSberac::Median(It->second.Casy);
    };
    // On one core, the processor time the count took: less than its time where
    // the shared machine gave the core to others meanwhile.
    const auto Procesor = [&](const std::string &Nazev, int n) {
        const auto It = Sberac.Behy.find(Nazev + "/1/" + std::to_string(n));
        if (It == Sberac.Behy.end())
            return -1.0;
        std::vector<double> P;
        for (std::size_t I = 0; I < It->second.Casy.size(); ++I)
            P.push_back(It->second.Casy[I] * It->second.Jader[I]);
        return TSberac::Median(P);
    };
    const auto Jader = [&](const std::string &Nazev, int n) {
        const auto It = Sberac.Behy.find(Nazev + "/vse/" + std::to_string(n));
        return It == Sberac.Behy.end() ? -1.0 : TSberac::Median(It->second.Jader);
    };
    std::printf("\nmedians; 1 core = CPU %d, all = the %d CPUs the process may use (pool of %d threads)\n",
                Pripnuti().Posledni(), Pripnuti().Pocet(), FondUloh().maxThreadCount());
    std::printf("%3s %-14s %10s %8s %10s %8s %10s %8s %8s %8s %8s\n", "N", "variant", "1 core ms", "/Somers", "1 cpu ms",
                "/Somers", "all ms", "/Somers", "speedup", "cores", "sp/cores");
    // A figure, or "-" where a run is missing.
    const auto Cislo = [](double X, double Nasobek, const char *Pripona) {
        if (X > 0)
            std::printf(" %*.*f%s", Pripona[0] != '\0' ? 7 : 8, Nasobek == 1e3 ? 1 : (Pripona[0] != '\0' ? 3 : 2),
                        X * Nasobek, Pripona);
        else
            std::printf(" %8s", "-");
    };
    for (int n = NejmensiN; n <= NejvetsiN; ++n) {
        const double Somers1 = Cas("Somers", false, n);
        const double SomersP = Procesor("Somers", n);
        const double SomersVse = Cas("Somers", true, n);
        for (const TVarianta &V : Vsechny) {
            const double T1 = Cas(V.Nazev, false, n);
            const double TV = Cas(V.Nazev, true, n);
            const double J = Jader(V.Nazev, n);
            // The names are UTF-8: padded by their characters.
            const auto Znaku = std::count_if(V.Nazev.begin(), V.Nazev.end(), [](char C) { return (C & 0xC0) != 0x80; });
            std::printf("%3d %s%*s", n, V.Nazev.c_str(), static_cast<int>(14 - Znaku), "");
            std::printf("  ");
            Cislo(T1, 1e3, "");
            Cislo(T1 > 0 && Somers1 > 0 ? T1 / Somers1 : -1, 1, "x");
            std::printf("  ");
            const double P1 = Procesor(V.Nazev, n);
            Cislo(P1, 1e3, "");
            Cislo(P1 > 0 && SomersP > 0 ? P1 / SomersP : -1, 1, "x");
            std::printf("  ");
            Cislo(TV, 1e3, "");
            Cislo(TV > 0 && SomersVse > 0 ? TV / SomersVse : -1, 1, "x");
            // The speed-up over one core's processor time: what the core
            // would take given wholly to the count.
            Cislo(P1 > 0 && TV > 0 ? P1 / TV : -1, 1, "x");
            Cislo(J, 1, "");
            Cislo(P1 > 0 && TV > 0 && J > 0 ? P1 / TV / J : -1, 1, "");
            std::printf("\n");
        }
    }
    // The browser's kernel in its engine against the native ones on the same
    // core, by time and by processor time.
    std::printf("\n%3s %-7s %13s %13s %13s %13s\n", "N", "by", "node/AVX-512", "node/AVX2", "node/SSE128", "SSE128/AVX2");
    for (int n = NejmensiN; n <= NejvetsiN; ++n)
        for (const bool PodleProcesoru : {false, true}) {
            const auto T = [&](const char *Nazev) { return PodleProcesoru ? Procesor(Nazev, n) : Cas(Nazev, false, n); };
            const auto Pomer = [](double A, double B) {
                if (A > 0 && B > 0)
                    std::printf(" %12.3fx", A / B);
                else
                    std::printf(" %13s", "-");
            };
            std::printf("%3d %-7s", n, PodleProcesoru ? "cpu" : "time");
            Pomer(T("SIMD128 v node"), T("AVX-512"));
            Pomer(T("SIMD128 v node"), T("AVX2"));
            Pomer(T("SIMD128 v node"), T("SSE128"));
            Pomer(T("SSE128"), T("AVX2"));
            std::printf("\n");
        }
    std::printf("targets on 1 core: AVX-512 <= 0.16x, AVX2 <= 0.30x, scalar <= 0.9x the Somers time;\n"
                "on all: speedup (1 cpu ms / all ms) >= 0.85 x the cores given (user / wall), sp/cores >= 0.85\n");
    std::printf("load average (1, 5, 15 min) before: %s, after: %s\n", ZatezPred.c_str(), Zatez().c_str());
    return Sberac.Chyba ? 1 : 0;
}
