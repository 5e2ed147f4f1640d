// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// Linked with the real entry: plays a user who starts several 15-queen counts
// and closes the program while they run. Prints "VYSLEDEK" for every result
// box that appears, which must not happen.
#include "nastaveni.h"
#include "odpovidac.h"
#include "okno.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void Hraj()
{
    // Enter in every message box: Yes in the exit question, OK anywhere else.
    auto *Odpovidac = new TOdpovidac(QCoreApplication::instance());
    Odpovidac->Kazde(TOdpovidac::JeZprava, [](QWidget *Box) {
        if (Box->windowTitle() == QStringLiteral("Celkový počet řešení"))
            std::fputs("VYSLEDEK\n", stderr);
        QTest::keyClick(Box, Qt::Key_Return);
    });
    auto *Cekani = new QTimer(QCoreApplication::instance());
    QObject::connect(Cekani, &QTimer::timeout, [Cekani] {
        if (OknoProgramu == nullptr || !OknoProgramu->isVisible())
            return;
        Cekani->stop();
        PocetDam = 15;
        OknoProgramu->findChild<QAction *>(QStringLiteral("tlacitkoNovaUloha"))->trigger();
        for (int I = 0; I < 3; ++I)
            OknoProgramu->findChild<QAction *>(QStringLiteral("tlacitkoCekovyPocet"))->trigger();
        const int Zpozdeni = qEnvironmentVariableIntValue("RIDIC_ZPOZDENI_MS");
        QTimer::singleShot(Zpozdeni, OknoProgramu, [] { OknoProgramu->close(); });
    });
    Cekani->start(1);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Hraj)
