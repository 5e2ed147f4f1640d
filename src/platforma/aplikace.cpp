// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/aplikace.h"

#include "platforma/umisteni.h"
#include "platforma/zprava.h"

#ifdef __EMSCRIPTEN__
#include "platforma/pristupnost_web.h"
#endif

#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdint>
#include <limits>
#endif

namespace {

std::function<int(int)> PoSmycce; // browser only: what follows the loop

#ifdef __EMSCRIPTEN__
// The page says that the program has ended, and offers to start it again.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,modernize-use-trailing-return-type)
EM_JS(void, OznamKonecJs, (int Kod), {
    if (typeof window.ravelkaSkoncil === 'function')
        window.ravelkaSkoncil(Kod);
});

void UkonciZeSmycky(void *Kod)
{
    const auto Vysledek = static_cast<int>(reinterpret_cast<std::intptr_t>(Kod));
    OznamKonecJs(Vysledek);
    // Ends the worker threads too, unlike a plain exit while the page's loop
    // keeps the program alive. emscripten_force_exit is declared never to
    // return, yet Qt 6.4's loader takes a clean end for one that keeps the
    // page and lets it return (emscripten 3.1.69 throws, as it no longer
    // asks the loader): called so that the compiler does not end it in a
    // trap, and returning then is the end of this call.
    void (*const volatile UkonciVse)(int) = &emscripten_force_exit;
    UkonciVse(Vysledek);
}
#endif

void UkonciBeh(int Vysledek)
{
#ifndef __EMSCRIPTEN__
    QCoreApplication::exit(Vysledek);
#else
    // No exit(): the loop of exec() has gone with its frame when exec()
    // handed the page back to the browser, and exit() would write to it. The
    // program's end runs from here instead.
    if (PoSmycce) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [Vysledek] {
                if (const auto Potom = std::exchange(PoSmycce, {}))
                    UkonciProces(Potom(Vysledek));
            },
            Qt::QueuedConnection);
    }
#endif
}

void OhlasChybu(const QString &Popis)
{
    ZobrazZpravu(QStringLiteral("Chyba"), Popis + QStringLiteral("\r\nPokračovat? Ne ukončí program."),
                 TTypZpravy::Dotaz, TTlacitko::Ano | TTlacitko::Ne, TTlacitko::Ano, [](int Volba) {
                     if (Volba == mrNo)
                         UkonciBeh(1);
                 });
}

} // namespace

TAplikace::TAplikace(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // Every window of the program, each box included, stays on screen.
    new TOknaNaObrazovce(this);
#ifdef __EMSCRIPTEN__
    // Qt for WebAssembly draws its own text at 12 points, larger than a
    // desktop's: the dialog's list then shows the two-digit counts cut to
    // "…". The desktop's size, in the font that comes with the page.
    setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // The windows for screen readers, from the first box on.
    SpustPristupnostStranky();
#endif
}

bool TAplikace::notify(QObject *Prijemce, QEvent *Udalost)
{
    // Qt itself is not exception safe: this is the one place where one may
    // be caught before it unwinds through Qt's own frames.
    try {
        return QApplication::notify(Prijemce, Udalost);
    } catch (const std::exception &Vyjimka) {
        OhlasChybu(QString::fromLocal8Bit(Vyjimka.what()));
    } catch (...) {
        OhlasChybu(QStringLiteral("Neznámá chyba"));
    }
    return false;
}

void NactiPrekladQt()
{
    auto *Preklad = new QTranslator(QCoreApplication::instance());
    if (Preklad->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(Preklad);
    else
        delete Preklad;
}

void NastavIkonuProgramu()
{
    QIcon Ikona;
    for (const int Velikost : {48, 32, 16})
        Ikona.addFile(QStringLiteral(":/ikony/ravelka%1.png").arg(Velikost));
    QApplication::setWindowIcon(Ikona);
}

void OdpojQSettings()
{
    // The program keeps its settings in damy.conf alone. Qt's colour picker
    // would otherwise read its custom colours from QtProject.conf of an
    // earlier run of any Qt program and write them back there. /dev/null is
    // no directory: QSettings finds no file below it and cannot create one,
    // whoever runs the program.
    const QString NeexistujiciAdresar = QStringLiteral("/dev/null");
    for (const QSettings::Format Format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope Rozsah : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(Format, Rozsah, NeexistujiciAdresar);
}

int SpustSmycku(bool Spustit, const std::function<int(int Vysledek)> &Potom)
{
#ifdef __EMSCRIPTEN__
    PoSmycce = Potom;
    // Closing the main window ends the program, as on the desktop, but not
    // through Qt's own quit, which would end that loop (UkonciBeh).
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] { UkonciBeh(0); }, Qt::QueuedConnection);
    if (!Spustit)
        UkonciBeh(0);
    return QApplication::exec(); // returns to the browser, never here
#else
    return Potom(Spustit ? QApplication::exec() : 0);
#endif
}

void UkonciProces(int Kod)
{
    std::fflush(nullptr);
#ifdef __EMSCRIPTEN__
    // The end throws emscripten's ExitStatus up the stack, and only a call
    // that emscripten itself made from the browser takes it for the end it
    // is. This stack need not be one: after the settings' save it is resumed
    // by asyncify from that save's promise, where the exception would escape
    // to the page. So the end runs from a call of its own, and this stack is
    // suspended for good, which leaves it to the browser without a throw.
    emscripten_async_call(&UkonciZeSmycky, reinterpret_cast<void *>(static_cast<std::intptr_t>(Kod)), 0);
    for (;;)
        emscripten_sleep(std::numeric_limits<int>::max());
#else
    std::_Exit(Kod);
#endif
}
