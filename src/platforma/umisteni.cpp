// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/umisteni.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void UmistiNaObrazovku(QWidget &Okno, QPoint NavrzenaPoloha)
{
    const QScreen *Obrazovka = QGuiApplication::screenAt(NavrzenaPoloha);
    if (Obrazovka == nullptr)
        Obrazovka = QGuiApplication::primaryScreen();
    if (Obrazovka == nullptr) {
        Okno.move(NavrzenaPoloha);
        return;
    }
    const QRect Dostupna = Obrazovka->availableGeometry();
    const QRect Ramec = Okno.frameGeometry();
    const QRect Plocha = Okno.geometry();
    // Before the first show the frame is not known yet; allow for a usual one.
    const QMargins Ram = Ramec.size() == Plocha.size()
                             ? QMargins(8, 32, 8, 8)
                             : QMargins(Plocha.left() - Ramec.left(), Plocha.top() - Ramec.top(),
                                        Ramec.right() - Plocha.right(), Ramec.bottom() - Plocha.bottom());
    const QSize Vnejsi = Plocha.size().grownBy(Ram);
    const int X = std::max(Dostupna.left(), std::min(NavrzenaPoloha.x(), Dostupna.right() + 1 - Vnejsi.width()));
    const int Y = std::max(Dostupna.top(), std::min(NavrzenaPoloha.y(), Dostupna.bottom() + 1 - Vnejsi.height()));
    Okno.move(X, Y);
}
