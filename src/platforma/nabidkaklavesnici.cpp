// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/nabidkaklavesnici.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>
#include <QStyleOptionMenuItem>

TStylNabidky::TStylNabidky(const QString &Zaklad)
    : QProxyStyle(Zaklad)
{
}

void TStylNabidky::drawControl(ControlElement Prvek, const QStyleOption *Volba, QPainter *Malir,
                               const QWidget *Ovladac) const
{
    // The menu bar holds the focus only in its keyboard mode.
    const auto *Polozka = qstyleoption_cast<const QStyleOptionMenuItem *>(Volba);
    if (Prvek == CE_MenuBarItem && Polozka && Ovladac && Ovladac->hasFocus()
        && (Polozka->state & State_Selected)) {
        QStyleOptionMenuItem Zvolena(*Polozka);
        Zvolena.state |= State_Sunken;
        QProxyStyle::drawControl(Prvek, &Zvolena, Malir, Ovladac);
        return;
    }
    QProxyStyle::drawControl(Prvek, Volba, Malir, Ovladac);
}

void PrepniNabidkuKlavesnici(QMenuBar &Nabidka)
{
    // QMenuBar has no public call for its keyboard mode. It arms at the
    // shortcut check of Alt pressed alone, which it watches for on its
    // window, and toggles the mode when Alt is released: the same two, told
    // as the platform tells them (the modifiers as before the key).
    QWidget *Okno = Nabidka.window();
    QKeyEvent Stisk(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(Okno, &Stisk);
    QKeyEvent Uvolneni(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(&Nabidka, &Uvolneni);
}

void OvladejNabidkuKlavesnici(QMenuBar &Nabidka)
{
    auto *Styl = new TStylNabidky(QApplication::style()->name());
    Styl->setParent(&Nabidka);
    Nabidka.setStyle(Styl);
    // F10 as the desktops and the browser's own window have it for their menus.
    auto *F10 = new QShortcut(QKeySequence(Qt::Key_F10), Nabidka.window());
    QObject::connect(F10, &QShortcut::activated, &Nabidka, [&Nabidka] { PrepniNabidkuKlavesnici(Nabidka); });
}
