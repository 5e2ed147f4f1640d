// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// Linked with the real entry: plays a user who starts several counts (three of
// 15 queens unless RIDIC_DAM and RIDIC_POCTU say otherwise) and closes the
// program while they run. Prints "VYSLEDEK" for every result
// box that appears, which must not happen.
#include "nastaveni.h"
#include "okno.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

void OdpovidejNaOkna()
{
    auto *Casovac = new QTimer(QCoreApplication::instance());
    QObject::connect(Casovac, &QTimer::timeout, [] {
        auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (Box == nullptr || !Box->isVisible() || Box->property("zodpovezeno").toBool())
            return;
        Box->setProperty("zodpovezeno", true);
        if (Box->windowTitle() == QStringLiteral("Celkový počet řešení"))
            std::fputs("VYSLEDEK\n", stderr);
        // Enter: Yes in the exit question, OK anywhere else.
        Box->defaultButton() != nullptr ? Box->defaultButton()->click() : Box->buttons().first()->click();
    });
    Casovac->start(2);
}

void Hraj()
{
    OdpovidejNaOkna();
    auto *Cekani = new QTimer(QCoreApplication::instance());
    QObject::connect(Cekani, &QTimer::timeout, [Cekani] {
        if (OknoProgramu == nullptr || !OknoProgramu->isVisible())
            return;
        Cekani->stop();
        bool Ok = false;
        const int Dam = qEnvironmentVariableIntValue("RIDIC_DAM", &Ok);
        PocetDam = Ok ? Dam : 15;
        const int Poctu = qEnvironmentVariableIntValue("RIDIC_POCTU", &Ok);
        OknoProgramu->findChild<QAction *>(QStringLiteral("tlacitkoNovaUloha"))->trigger();
        for (int I = 0; I < (Ok ? Poctu : 3); ++I)
            OknoProgramu->findChild<QAction *>(QStringLiteral("tlacitkoCekovyPocet"))->trigger();
        const int Zpozdeni = qEnvironmentVariableIntValue("RIDIC_ZPOZDENI_MS");
        QTimer::singleShot(Zpozdeni, OknoProgramu, [] { OknoProgramu->close(); });
    });
    Cekani->start(1);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Hraj)
