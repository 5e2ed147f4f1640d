// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// Linked with the real entry: plays a user who starts several counts (three of
// 15 queens unless RIDIC_DAM and RIDIC_POCTU say otherwise, on RIDIC_VLAKEN
// pool threads if set) and closes the program while they run. Prints
// "VYSLEDEK" for every result box that appears, which must not happen, and
// "BEZI <n>" with the counts still running when it closes the window.
#include "hra.h"
#include "nastaveni.h"
#include "okno.h"
#include "platforma/vlakno.h"

#include <QAction>
#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void Hraj()
{
    HrajPoStartu(
        [](QWidget *Box) {
            if (Box->windowTitle() == QStringLiteral("Celkový počet řešení"))
                std::fputs("VYSLEDEK\n", stderr);
        },
        [] {
            bool Ok = false;
            const int Dam = qEnvironmentVariableIntValue("RIDIC_DAM", &Ok);
            PocetDam = Ok ? Dam : 15;
            const int Poctu = qEnvironmentVariableIntValue("RIDIC_POCTU", &Ok);
            const bool Vsechny = Ok;
            const int Vlaken = qEnvironmentVariableIntValue("RIDIC_VLAKEN", &Ok);
            if (Ok)
                FondUloh().setMaxThreadCount(Vlaken);
            OknoProgramu->findChild<QAction *>(QStringLiteral("tlacitkoNovaUloha"))->trigger();
            for (int I = 0; I < (Vsechny ? Poctu : 3); ++I)
                OknoProgramu->findChild<QAction *>(QStringLiteral("tlacitkoCekovyPocet"))->trigger();
            const int Zpozdeni = qEnvironmentVariableIntValue("RIDIC_ZPOZDENI_MS");
            QTimer::singleShot(Zpozdeni, OknoProgramu, [] {
                std::fprintf(stderr, "BEZI %d\n", TVlakno::PocetZivych());
                OknoProgramu->close();
            });
        });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Hraj)
