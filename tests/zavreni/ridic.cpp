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
#include "prvky.h"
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
            const auto Cislo = [](const char *Promenna, int Jinak) {
                bool Ok = false;
                const int Hodnota = qEnvironmentVariableIntValue(Promenna, &Ok);
                return Ok ? Hodnota : Jinak;
            };
            PocetDam = Cislo("RIDIC_DAM", 15);
            const int Poctu = Cislo("RIDIC_POCTU", 3);
            if (const int Vlaken = Cislo("RIDIC_VLAKEN", 0); Vlaken > 0)
                FondUloh().setMaxThreadCount(Vlaken);
            Akce(*OknoProgramu, QStringLiteral("tlacitkoNovaUloha"))->trigger();
            for (int I = 0; I < Poctu; ++I)
                Akce(*OknoProgramu, QStringLiteral("tlacitkoCekovyPocet"))->trigger();
            QTimer::singleShot(Cislo("RIDIC_ZPOZDENI_MS", 0), OknoProgramu, [] {
                std::fprintf(stderr, "BEZI %d\n", TVlakno::PocetZivych());
                OknoProgramu->close();
            });
        });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Hraj)
