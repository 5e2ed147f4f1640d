// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "hra.h"

#include "odpovidac.h"
#include "okno.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

// Parents two helpers to the application object: an answerer for message boxes and a 1 ms timer
// that polls until the main window is visible, then runs Hra once.
void HrajPoStartu(std::function<void(QWidget *Box)> PriZprave, std::function<void()> Hra)
{
    auto *Odpovidac = new TOdpovidac(QCoreApplication::instance());
    Odpovidac->Kazde(TOdpovidac::JeZprava, [PriZprave = std::move(PriZprave)](QWidget *Box) {
        PriZprave(Box);
        QTest::keyClick(Box, Qt::Key_Return);
    });
    auto *Cekani = new QTimer(QCoreApplication::instance());
    QObject::connect(Cekani, &QTimer::timeout, [Cekani, Hra = std::move(Hra)] {
        if (OknoProgramu == nullptr || !OknoProgramu->isVisible())
            return;
        // Stopped first, so an event loop run inside Hra cannot start it again.
        Cekani->stop();
        Hra();
    });
    Cekani->start(1);
}
