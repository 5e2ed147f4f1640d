// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "prvky.h"

#include <QAction>
#include <QPushButton>
#include <QString>
#include <QWidget>

// Finds controls by recursive child search, commands by object name and the picker's button by its
// label, so their depth in the window does not matter.
QAction *Akce(const QWidget &Okno, const QString &Jmeno)
{
    auto *Nalezena = Okno.findChild<QAction *>(Jmeno);
    if (Nalezena == nullptr)
        qFatal("no command %s in %s", qPrintable(Jmeno), qPrintable(Okno.objectName()));
    return Nalezena;
}

QPushButton *TlacitkoPridatVlastni(QWidget *Vyber)
{
    // Part of the label is enough; the first match wins.
    for (QPushButton *Tlacitko : Vyber->findChildren<QPushButton *>())
        if (Tlacitko->text().contains(QStringLiteral("Custom")))
            return Tlacitko;
    return nullptr;
}
