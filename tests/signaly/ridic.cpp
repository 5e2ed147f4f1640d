// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// Linked with the real entry for the signal test. Prints "PRIPRAVEN" on
// standard output once the main window is up (and, with RIDIC_POCTY set, three
// 15-queen counts run; with RIDIC_DIALOG set, "DIALOG" first while the
// settings dialog is open), "ZNICENO" when the main window is destroyed, and
// "OKNO <title>" on standard error for every message box, answering it.
#include "hra.h"
#include "nastaveni.h"
#include "okno.h"
#include "prvky.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void Hraj()
{
    HrajPoStartu([](QWidget *Box) { std::fprintf(stderr, "OKNO %s\n", qPrintable(Box->windowTitle())); },
                 [] {
                     QObject::connect(OknoProgramu, &QObject::destroyed, [] {
                         std::fputs("ZNICENO\n", stdout);
                         std::fflush(stdout);
                     });
                     if (qEnvironmentVariableIsSet("RIDIC_POCTY")) {
                         // Each count takes the queen count when it starts; the
                         // value of the run stays the file's.
                         const int32_t Puvodni = PocetDam;
                         PocetDam = 15;
                         Akce(*OknoProgramu, QStringLiteral("tlacitkoNovaUloha"))->trigger();
                         for (int I = 0; I < 3; ++I)
                             Akce(*OknoProgramu, QStringLiteral("tlacitkoCekovyPocet"))->trigger();
                         PocetDam = Puvodni;
                     }
                     const auto Pripraven = [] {
                         std::fputs("PRIPRAVEN\n", stdout);
                         std::fflush(stdout);
                     };
                     if (qEnvironmentVariableIsSet("RIDIC_DIALOG")) {
                         // Reported while the settings dialog is open.
                         QTimer::singleShot(50, OknoProgramu, [Pripraven] {
                             if (QApplication::activeModalWidget() != nullptr)
                                 std::fputs("DIALOG\n", stdout);
                             Pripraven();
                         });
                         Akce(*OknoProgramu, QStringLiteral("menuUpravit"))->trigger();
                     } else {
                         Pripraven();
                     }
                 });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Hraj)
