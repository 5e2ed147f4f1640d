// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// Start-up time up to the first paint of the board, in two measures:
//  - BM_ProcesDoPrvnihoVykresleni: a whole process, from fork to the first
//    paint, of bench_start_sonda (the program's main.cpp with a probe that
//    reports that paint); dynamic loading, the Qt platform, the settings and
//    the window are all in it.
//  - BM_OknoDoPrvnihoVykresleni: in this process, constructing the main window,
//    showing it and its first paint, with Qt already up.
// The platform is QT_QPA_PLATFORM, offscreen when unset.
#include "nastaveni.h"
#include "okno.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using THodiny = std::chrono::steady_clock;

constexpr int LimitMs = 20000; // a start that never paints is an error, not a time

QtMessageHandler PuvodniZpravy = nullptr;

// damy.conf with the defaults, so that the program finds valid settings and
// shows no warning before its window.
bool ZapisNastaveni(const QString &Adresar)
{
    const std::array<int32_t, 3> Hodnoty = {VychoziPocetDam, int32_t(VychoziBarvaDam), int32_t(VychoziBarvaCar)};
    QByteArray Data;
    for (const int32_t Hodnota : Hodnoty)
        for (int Bajt = 0; Bajt < 4; ++Bajt)
            Data.append(char((uint32_t(Hodnota) >> (8 * Bajt)) & 0xFFU));
    QFile Soubor(QDir(Adresar).filePath(QStringLiteral("damy.conf")));
    return Soubor.open(QIODevice::WriteOnly) && Soubor.write(Data) == Data.size();
}

// Starts the probe in Adresar and waits for its byte; the elapsed seconds, or
// a negative number when it failed.
double JedenStart(const QByteArray &Adresar)
{
    std::array<int, 2> Roura{};
    if (pipe2(Roura.data(), O_CLOEXEC) != 0)
        return -1;
    const auto Zacatek = THodiny::now();
    const pid_t Pid = fork();
    if (Pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        const int Nic = open("/dev/null", O_WRONLY);
        if (chdir(Adresar.constData()) != 0 || dup2(Roura[1], STDOUT_FILENO) < 0 || dup2(Nic, STDERR_FILENO) < 0)
            _exit(126);
        execl(RAVELKA_START_SONDA, RAVELKA_START_SONDA, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(Roura[1]);
    if (Pid < 0) {
        close(Roura[0]);
        return -1;
    }
    pollfd Cekani{Roura[0], POLLIN, 0};
    char Bajt = 0;
    int Pripraveno = 0;
    do
        Pripraveno = poll(&Cekani, 1, LimitMs);
    while (Pripraveno < 0 && errno == EINTR);
    const bool Nakresleno = Pripraveno == 1 && read(Roura[0], &Bajt, 1) == 1 && Bajt == 'p';
    const auto Konec = THodiny::now();
    close(Roura[0]);
    if (!Nakresleno)
        kill(Pid, SIGKILL);
    int Stav = 0;
    waitpid(Pid, &Stav, 0);
    if (!Nakresleno || !WIFEXITED(Stav) || WEXITSTATUS(Stav) != 0)
        return -1;
    return std::chrono::duration<double>(Konec - Zacatek).count();
}

void BM_ProcesDoPrvnihoVykresleni(benchmark::State &Stav)
{
    QTemporaryDir Prace;
    if (!Prace.isValid() || !ZapisNastaveni(Prace.path())) {
        Stav.SkipWithError("no working directory with damy.conf");
        return;
    }
    const QByteArray Adresar = QFile::encodeName(Prace.path());
    while (Stav.KeepRunning()) {
        const double Sekundy = JedenStart(Adresar);
        if (Sekundy < 0) {
            Stav.SkipWithError("the probe did not report the first paint");
            return;
        }
        Stav.SetIterationTime(Sekundy);
    }
}
BENCHMARK(BM_ProcesDoPrvnihoVykresleni)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_OknoDoPrvnihoVykresleni(benchmark::State &Stav)
{
    ObnovVychozi();
    while (Stav.KeepRunning()) {
        const auto Zacatek = THodiny::now();
        TOknoProgramu Okno;
        bool Nakresleno = false;
        QObject::connect(Okno.findChild<TKresliciPanel *>(QStringLiteral("kresliciPanel")), &TKresliciPanel::Paint,
                         [&Nakresleno](QPainter &) { Nakresleno = true; });
        Okno.show();
        QElapsedTimer Limit;
        Limit.start();
        while (!Nakresleno && Limit.elapsed() < LimitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const auto Konec = THodiny::now();
        if (!Nakresleno) {
            Stav.SkipWithError("the board was not painted");
            return;
        }
        Stav.SetIterationTime(std::chrono::duration<double>(Konec - Zacatek).count());
    }
}
BENCHMARK(BM_OknoDoPrvnihoVykresleni)->UseManualTime()->Unit(benchmark::kMillisecond);

// The offscreen platform says this on every show; the table is easier to read without it.
void Zpravy(QtMsgType Typ, const QMessageLogContext &Kontext, const QString &Text)
{
    if (Text != QLatin1String("This plugin does not support propagateSizeHints()"))
        PuvodniZpravy(Typ, Kontext, Text);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PuvodniZpravy = qInstallMessageHandler(Zpravy);
    QApplication Aplikace(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
