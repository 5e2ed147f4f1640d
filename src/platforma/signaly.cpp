// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/signaly.h"

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

bool UkonceniPozadovano = false;

} // namespace

bool TUkonceniNaSignal::Pozadovano()
{
    return UkonceniPozadovano;
}

#if defined(_WIN32) || defined(__EMSCRIPTEN__)

// Windows sends none of these signals to a GUI program: the session's end
// reaches it as a window message instead. A page in the browser gets none at
// all (and the pipe's notifier would reach emscripten's socket layer, which
// fails it at start).
TUkonceniNaSignal::TUkonceniNaSignal(QObject *Rodic)
    : QObject(Rodic)
{
}

TUkonceniNaSignal::~TUkonceniNaSignal() = default;

#else

namespace {

void Ukonci()
{
    UkonceniPozadovano = true;
    QCoreApplication::exit(0);
}

constexpr std::array<int, 3> Signaly{SIGTERM, SIGHUP, SIGINT};
std::array<struct sigaction, Signaly.size()> Puvodni{};
std::array<bool, Signaly.size()> Nastaven{};

// Read end for the notifier, write end for the handler.
std::array<int, 2> Roura{-1, -1};
volatile sig_atomic_t ZapisovaciKonec = -1;

extern "C" void ObsluhaSignalu(int Signal)
{
    // Async-signal-safe only: one write, errno kept for the interrupted code.
    // A full pipe already holds a byte that will be read.
    const int Chyba = errno;
    const auto Bajt = static_cast<unsigned char>(Signal);
    [[maybe_unused]] const ssize_t Zapsano = ::write(ZapisovaciKonec, &Bajt, 1);
    errno = Chyba;
}

} // namespace

TUkonceniNaSignal::TUkonceniNaSignal(QObject *Rodic)
    : QObject(Rodic)
{
    if (::pipe2(Roura.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        // Without the pipe the signals keep their default action: the program
        // ends at once, as it would without this object.
        Roura = {-1, -1};
        return;
    }
    ZapisovaciKonec = Roura[1];
    FOznamovatel = new QSocketNotifier(Roura[0], QSocketNotifier::Read, this);
    connect(FOznamovatel, &QSocketNotifier::activated, this, &TUkonceniNaSignal::Precti);

    for (std::size_t I = 0; I < Signaly.size(); ++I) {
        if (::sigaction(Signaly.at(I), nullptr, &Puvodni.at(I)) != 0)
            continue;
        // nohup and the like asked for this one to be ignored.
        if (Puvodni.at(I).sa_handler == SIG_IGN)
            continue;
        struct sigaction Akce {};
        Akce.sa_handler = &ObsluhaSignalu;
        sigfillset(&Akce.sa_mask);
        Akce.sa_flags = SA_RESTART;
        Nastaven.at(I) = ::sigaction(Signaly.at(I), &Akce, nullptr) == 0;
    }
}

TUkonceniNaSignal::~TUkonceniNaSignal()
{
    for (std::size_t I = 0; I < Signaly.size(); ++I) {
        if (Nastaven.at(I))
            ::sigaction(Signaly.at(I), &Puvodni.at(I), nullptr);
        Nastaven.at(I) = false;
    }
    delete FOznamovatel;
    FOznamovatel = nullptr;
    ZapisovaciKonec = -1;
    for (int &Konec : Roura) {
        if (Konec >= 0)
            ::close(Konec);
        Konec = -1;
    }
}

void TUkonceniNaSignal::Precti()
{
    std::array<unsigned char, 16> Bajty{};
    ssize_t Precteno = 0;
    do {
        Precteno = ::read(Roura[0], Bajty.data(), Bajty.size());
    } while (Precteno > 0 || (Precteno < 0 && errno == EINTR));
    Ukonci();
}

#endif
