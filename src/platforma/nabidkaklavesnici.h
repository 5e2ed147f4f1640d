// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

class QMenuBar;

// The menu bar's own style: the application's, but a title chosen from the
// keyboard (Alt or F10, then the arrows) is drawn highlighted as one whose
// menu is open. Fusion highlights a title only while its menu is open, so
// after Alt nothing on the screen showed that the menu bar had the keyboard.
class TStylNabidky final : public QProxyStyle
{
    Q_OBJECT

public:
    explicit TStylNabidky(const QString &Zaklad);

    void drawControl(ControlElement Prvek, const QStyleOption *Volba, QPainter *Malir,
                     const QWidget *Ovladac = nullptr) const override;
};

// Alt and F10 for the menu bar of a window: F10 enters and leaves the menu
// bar's keyboard mode as Alt pressed alone does, and the chosen title is seen.
void OvladejNabidkuKlavesnici(QMenuBar &Nabidka);

// Enters the menu bar's keyboard mode, or leaves it if it is in it.
void PrepniNabidkuKlavesnici(QMenuBar &Nabidka);
