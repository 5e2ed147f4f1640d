// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// Linked with the real entry: plays a user who starts several 15-queen counts
// and closes the program while they run. Prints "VYSLEDEK" for every result
// box that appears, which must not happen.
#include "hra.h"
#include "nastaveni.h"
#include "okno.h"

#include <QAction>
#include <QCoreApplication>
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
            PocetDam = 15;
            OknoProgramu->findChild<QAction *>(QStringLiteral("tlacitkoNovaUloha"))->trigger();
            for (int I = 0; I < 3; ++I)
                OknoProgramu->findChild<QAction *>(QStringLiteral("tlacitkoCekovyPocet"))->trigger();
            const int Zpozdeni = qEnvironmentVariableIntValue("RIDIC_ZPOZDENI_MS");
            QTimer::singleShot(Zpozdeni, OknoProgramu, [] { OknoProgramu->close(); });
        });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Hraj)
