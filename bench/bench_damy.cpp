// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "damy.h"
#include "literalniresitel.h"
#include "nastaveni.h"
#include "odpovidac.h"
#include "okno.h"
#include "platforma/oknozpravy.h"
#include "platforma/vlakno.h"

#include <QApplication>
#include <QElapsedTimer>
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

struct TCisla
{
    uint64_t Reseni;
    uint64_t Volani;
};

// Known totals; a variant that disagrees is reported as an error, not a time.
TCisla Ocekavana(int64_t n)
{
    switch (n) {
    case 12: return {14200, 10103868};
    case 13: return {73712, 59815314};
    case 14: return {365596, 377901398};
    case 15: return {2279184, 2532748320};
    default: return {0, 0};
    }
}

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

// The whole command "Celkový počet řešení": from the click until the result
// box shows its text, the count running on the worker and reporting through
// synchronised calls. Meanwhile a 1 ms timer on the GUI thread records the
// longest time the GUI thread was not free to serve it.
void BM_PocetCelkem(benchmark::State &State)
{
    const auto n = static_cast<int32_t>(State.range(0));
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
}

BENCHMARK(BM_Nase)->DenseRange(12, 15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PocetCelkem)->DenseRange(12, 15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Strop)->DenseRange(12, 15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Literalni)->DenseRange(12, 13)->Unit(benchmark::kMillisecond);
// The oracle needs tens of seconds for 15 queens; one pass is enough.
BENCHMARK(BM_Literalni)->DenseRange(14, 15)->Iterations(1)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps the best real time per iteration of each run.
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
    TSberac Sberac;
    benchmark::RunSpecifiedBenchmarks(&Sberac);
    benchmark::Shutdown();

    const auto Cas = [&](const char *Funkce, int n) {
        const auto It = Sberac.Casy.find({Funkce, std::to_string(n)});
        return It == Sberac.Casy.end() ? -1.0 : It->second;
    };
    std::printf("\n%3s %12s %12s %12s %12s %13s %12s %13s %14s\n", "N", "ours ms", "oracle ms", "ceiling ms",
                "oracle/ours", "ours/ceiling", "count ms", "oracle/count", "count/ceiling");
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
    for (int n = 12; n <= 15; ++n) {
        const double Nase = Cas("BM_Nase", n);
        const double Vzor = Cas("BM_Literalni", n);
        const double Strop = Cas("BM_Strop", n);
        const double Pocet = Cas("BM_PocetCelkem", n);
        std::printf("%3d", n);
        Ms(Nase, 12);
        Ms(Vzor, 12);
        Ms(Strop, 12);
        Pomer(Vzor, Nase, 12, 1);
        Pomer(Nase, Strop, 13, 2);
        Ms(Pocet, 12);
        Pomer(Vzor, Pocet, 13, 1);
        Pomer(Pocet, Strop, 14, 2);
        std::printf("\n");
    }
    std::printf("targets for N = 14, 15: oracle/ours >= 18x, ours/ceiling <= 1.5x; for N = 15: count/ceiling <= 1.3x\n");
    return Sberac.Chyba ? 1 : 0;
}
