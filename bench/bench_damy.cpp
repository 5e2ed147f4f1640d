// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "damy.h"
#include "literalniresitel.h"
#include "nastaveni.h"
#include "odpovidac.h"
#include "okno.h"
#include "platforma/oknozpravy.h"
#include "platforma/vlakno.h"
#include "znama.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

template<typename Resitel>
void Vycet(benchmark::State &State)
{
    const auto n = static_cast<int32_t>(State.range(0));
    const TCisla Cil = Ocekavana(n);
    for ([[maybe_unused]] auto _ : State) {
        Resitel R(n);
        uint64_t Reseni = 0;
        while (R.NajdiDalsiReseni())
            ++Reseni;
        uint64_t Volani = R.PocetVolani();
        benchmark::DoNotOptimize(Reseni);
        benchmark::DoNotOptimize(Volani);
        if (Reseni != Cil.Reseni || Volani != Cil.Volani) {
            State.SkipWithError("totals differ from the known figures");
            break;
        }
    }
}

void BM_Nase(benchmark::State &State) { Vycet<TResitel>(State); }
void BM_Literalni(benchmark::State &State) { Vycet<TLiteralniResitel>(State); }

// The least any solver that keeps the exact count can do: no placement, no
// order kept between requests, the last column counted by popcount.
struct TStrop
{
    int32_t N = 0;
    uint64_t Deska = 0;
    uint64_t Reseni = 0;
    uint64_t Volani = 0;

    void Projdi(int32_t Sloupec, uint64_t Radky, uint64_t Nahoru, uint64_t Dolu)
    {
        // Entering a column, the plain search tests each of its N rows once.
        Volani += static_cast<uint64_t>(N);
        uint64_t Volne = ~(Radky | Nahoru | Dolu) & Deska;
        if (Sloupec == N - 1) {
            Reseni += static_cast<uint64_t>(std::popcount(Volne));
            return;
        }
        while (Volne != 0) {
            const uint64_t Bit = Volne & (~Volne + 1);
            Volne ^= Bit;
            Projdi(Sloupec + 1, Radky | Bit, (Nahoru | Bit) << 1, (Dolu | Bit) >> 1);
        }
    }
};

void BM_Strop(benchmark::State &State)
{
    const auto n = static_cast<int32_t>(State.range(0));
    const TCisla Cil = Ocekavana(n);
    for ([[maybe_unused]] auto _ : State) {
        TStrop S;
        S.N = n;
        S.Deska = (uint64_t{1} << n) - 1;
        S.Projdi(0, 0, 0, 0);
        benchmark::DoNotOptimize(S.Reseni);
        benchmark::DoNotOptimize(S.Volani);
        if (S.Reseni != Cil.Reseni || S.Volani != Cil.Volani) {
            State.SkipWithError("totals differ from the known figures");
            break;
        }
    }
}

// The competitor: the classic bitwise counter of solutions only (no tests
// counted), with the mirror symmetry of the first column and, for odd N, of
// the second column below the middle row.
uint64_t Zkus(uint32_t Deska, uint32_t Radky, uint32_t Nahoru, uint32_t Dolu)
{
    if (Radky == Deska)
        return 1;
    uint64_t Reseni = 0;
    uint32_t Volne = ~(Radky | Nahoru | Dolu) & Deska;
    while (Volne != 0) {
        const uint32_t Bit = Volne & (0U - Volne);
        Volne ^= Bit;
        Reseni += Zkus(Deska, Radky | Bit, (Nahoru | Bit) << 1, (Dolu | Bit) >> 1);
    }
    return Reseni;
}

uint64_t SoupecReseni(int32_t n)
{
    const auto Deska = static_cast<uint32_t>((uint64_t{1} << n) - 1);
    uint64_t Polovina = 0;
    for (int32_t Radka = 0; Radka < n / 2; ++Radka) {
        const uint32_t Bit = uint32_t{1} << Radka;
        Polovina += Zkus(Deska, Bit, Bit << 1, Bit >> 1);
    }
    if (n % 2 == 1) {
        const uint32_t Stred = uint32_t{1} << (n / 2);
        uint32_t Volne = ~(Stred | (Stred << 1) | (Stred >> 1)) & (Stred - 1);
        while (Volne != 0) {
            const uint32_t Bit = Volne & (0U - Volne);
            Volne ^= Bit;
            Polovina += Zkus(Deska, Stred | Bit, ((Stred << 1) | Bit) << 1, ((Stred >> 1) | Bit) >> 1);
        }
    }
    return n == 1 ? 1 : 2 * Polovina;
}

void BM_Soupec(benchmark::State &State)
{
    const auto n = static_cast<int32_t>(State.range(0));
    const TCisla Cil = Ocekavana(n);
    for ([[maybe_unused]] auto _ : State) {
        uint64_t Reseni = SoupecReseni(n);
        benchmark::DoNotOptimize(Reseni);
        if (Reseni != Cil.Reseni) {
            State.SkipWithError("solutions differ from the known figures");
            break;
        }
    }
}

// The count-only walk on every core, without the window: for 17 queens, which
// the tests leave out, only whether the totals hold.
void BM_Pocitadlo(benchmark::State &State)
{
    const auto n = static_cast<int32_t>(State.range(0));
    const TCisla Cil = Ocekavana(n);
    FondUloh().setMaxThreadCount(QThread::idealThreadCount());
    for ([[maybe_unused]] auto _ : State) {
        const TPocitadlo Pocitadlo(n);
        std::vector<TVysledekUlohy> Vysledky(static_cast<std::size_t>(Pocitadlo.PocetUloh()));
        TPrubehPoctu Prubeh(Pocitadlo);
        const bool Ok = ProvedUlohy(
            Pocitadlo.PocetUloh(),
            [&](int I) { Vysledky[static_cast<std::size_t>(I)] = Pocitadlo.SpoctiUlohu(I, PriznakKonce()); },
            [&](int I) { Prubeh.Zapocti(I, Vysledky[static_cast<std::size_t>(I)]); });
        const TPocetRadky Celkem = Prubeh.Celkem();
        if (!Ok || Celkem.Reseni != Cil.Reseni || Celkem.Volani != Cil.Volani) {
            State.SkipWithError("totals differ from the known figures");
            break;
        }
    }
}

// The whole command "Celkový počet řešení": from the click until the result
// box shows its text, the count running on the worker and reporting through
// synchronised calls. Meanwhile a 1 ms timer on the GUI thread records the
// longest time the GUI thread was not free to serve it.
// Second argument: the threads of the shared pool, 0 for every core.
void BM_PocetCelkem(benchmark::State &State)
{
    const auto n = static_cast<int32_t>(State.range(0));
    FondUloh().setMaxThreadCount(State.range(1) > 0 ? static_cast<int>(State.range(1)) : QThread::idealThreadCount());
    const TCisla Cisla = Ocekavana(n);
    const QString Ocekavany = QStringLiteral("Úloha %1 dam má %2 řešení \r\na bylo třeba %3 pokusů o umístění dámy")
                                  .arg(n)
                                  .arg(Cisla.Reseni)
                                  .arg(Cisla.Volani);
    TOknoProgramu Okno;
    PocetDam = n;
    QString Text;
    bool Hotovo = false;
    TOdpovidac Odpovidac;
    Odpovidac.Kazde(TOdpovidac::Typu<TOknoZpravy>(), [&](QWidget *Box) {
        Text = qobject_cast<TOknoZpravy *>(Box)->PuvodniText();
        Hotovo = true;
        qobject_cast<TOknoZpravy *>(Box)->reject();
    });
    QElapsedTimer Mezi;
    qint64 NejdelsiMezera = 0;
    QTimer Tikac;
    Tikac.setTimerType(Qt::PreciseTimer);
    Tikac.setInterval(1);
    QObject::connect(&Tikac, &QTimer::timeout, [&] {
        NejdelsiMezera = std::max(NejdelsiMezera, Mezi.nsecsElapsed());
        Mezi.start();
    });
    for ([[maybe_unused]] auto _ : State) {
        Hotovo = false;
        QElapsedTimer Hodiny;
        Hodiny.start();
        Mezi.start();
        Tikac.start();
        Okno.menuCelkovyPocetClick();
        while (!Hotovo)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        State.SetIterationTime(static_cast<double>(Hodiny.nsecsElapsed()) * 1e-9);
        Tikac.stop();
        while (TVlakno::PocetZivych() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (Text != Ocekavany) {
            State.SkipWithError("wrong result text");
            break;
        }
    }
    State.counters["gui_max_ms"] = static_cast<double>(NejdelsiMezera) * 1e-6;
    FondUloh().setMaxThreadCount(QThread::idealThreadCount());
}

// One series: each N through every variant before the next N.
void Registruj()
{
    for (int n = 13; n <= 16; ++n) {
        // A pass at 16 takes seconds: one at a time, three times over, the
        // best one kept, so that a busy moment of the shared machine counts less.
        const auto Jednou = [n](benchmark::internal::Benchmark *B) {
            B->Unit(benchmark::kMillisecond);
            if (n >= 16)
                B->Iterations(1)->Repetitions(3);
        };
        Jednou(benchmark::RegisterBenchmark("BM_PocetCelkem1", BM_PocetCelkem)->Args({n, 1})->UseManualTime());
        Jednou(benchmark::RegisterBenchmark("BM_PocetCelkemVse", BM_PocetCelkem)->Args({n, 0})->UseManualTime());
        Jednou(benchmark::RegisterBenchmark("BM_Soupec", BM_Soupec)->Arg(n));
        Jednou(benchmark::RegisterBenchmark("BM_Nase", BM_Nase)->Arg(n));
        Jednou(benchmark::RegisterBenchmark("BM_Strop", BM_Strop)->Arg(n));
        // The oracle needs tens of seconds for 15 queens and is left out at 16.
        if (n <= 15)
            benchmark::RegisterBenchmark("BM_Literalni", BM_Literalni)->Arg(n)->Iterations(n >= 14 ? 1 : 3)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_Pocitadlo", BM_Pocitadlo)->Arg(17)->Iterations(1)->Unit(benchmark::kMillisecond);
}

// Prints as usual and keeps the best real time per iteration over the runs
// (and repetitions) of each benchmark.
class TSberac final : public benchmark::ConsoleReporter
{
public:
    std::map<std::pair<std::string, std::string>, double> Casy; // seconds
    bool Chyba = false;

    void ReportRuns(const std::vector<Run> &Behy) override
    {
        for (const Run &B : Behy) {
            if (B.run_type != Run::RT_Iteration)
                continue;
            if (B.error_occurred || B.iterations == 0) {
                Chyba = Chyba || B.error_occurred;
                continue;
            }
            const double Cas = B.real_accumulated_time / static_cast<double>(B.iterations);
            const auto Klic = std::make_pair(B.run_name.function_name, B.run_name.args);
            const auto It = Casy.find(Klic);
            Casy[Klic] = It == Casy.end() ? Cas : std::min(It->second, Cas);
        }
        ConsoleReporter::ReportRuns(Behy);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The count reports to a real window; no screen is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Aplikace(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Registruj();
    // The machine is shared; its load goes with the figures.
    const std::string ZatezPred = Zatez();
    TSberac Sberac;
    benchmark::RunSpecifiedBenchmarks(&Sberac);
    benchmark::Shutdown();

    const auto Cas = [&](const char *Funkce, const std::string &Argumenty) {
        const auto It = Sberac.Casy.find({Funkce, Argumenty});
        return It == Sberac.Casy.end() ? -1.0 : It->second;
    };
    // A time in ms, or a ratio, in a column of the given width; "-" when missing.
    const auto Ms = [](double T, int Sirka) {
        if (T < 0)
            std::printf(" %*s", Sirka, "-");
        else
            std::printf(" %*.1f", Sirka, T * 1e3);
    };
    const auto Pomer = [](double Citatel, double Jmenovatel, int Sirka, int Mist) {
        if (Citatel > 0 && Jmenovatel > 0)
            std::printf(" %*.*fx", Sirka - 1, Mist, Citatel / Jmenovatel);
        else
            std::printf(" %*s", Sirka, "-");
    };
    const int Jader = QThread::idealThreadCount();
    std::printf("\ncount 1 = the whole command on 1 pool thread, count all = on %d (cores the process may use)\n", Jader);
    std::printf("%3s %10s %10s %10s %10s %10s %10s %10s %9s %9s %9s %9s %9s\n", "N", "count 1", "count all",
                "competitor", "stepping", "ceiling", "oracle", "c1/comp", "step/c1", "c1/call", "ceil/c1",
                "orac/step", "step/ceil");
    for (int n = 13; n <= 16; ++n) {
        const std::string Arg = std::to_string(n);
        const double Pocet1 = Cas("BM_PocetCelkem1", Arg + "/1");
        const double PocetVse = Cas("BM_PocetCelkemVse", Arg + "/0");
        const double Soupec = Cas("BM_Soupec", Arg);
        const double Nase = Cas("BM_Nase", Arg);
        const double Strop = Cas("BM_Strop", Arg);
        const double Vzor = Cas("BM_Literalni", Arg);
        std::printf("%3d", n);
        Ms(Pocet1, 10);
        Ms(PocetVse, 10);
        Ms(Soupec, 10);
        Ms(Nase, 10);
        Ms(Strop, 10);
        Ms(Vzor, 10);
        Pomer(Pocet1, Soupec, 10, 2);
        Pomer(Nase, Pocet1, 9, 2);
        Pomer(Pocet1, PocetVse, 9, 2);
        Pomer(Strop, Pocet1, 9, 2);
        Pomer(Vzor, Nase, 9, 1);
        Pomer(Nase, Strop, 9, 2);
        std::printf("\n");
    }
    std::printf("times in ms; targets for N = 15, 16: c1/comp <= 1.10x, step/c1 >= 2x, c1/call >= %.1fx (0.6 x %d cores)\n",
                0.6 * std::min(Jader, 8), std::min(Jader, 8));
    std::printf("earlier targets for N = 14, 15: orac/step >= 18x, step/ceil <= 1.5x\n");
    std::printf("load average (1, 5, 15 min) before: %s, after: %s\n", ZatezPred.c_str(), Zatez().c_str());
    std::printf("17 queens on every core, totals checked:");
    Ms(Cas("BM_Pocitadlo", "17"), 1);
    std::printf(" ms\n");
    return Sberac.Chyba ? 1 : 0;
}
