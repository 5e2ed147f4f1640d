// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Where a window's frame of size Vnejsi lies wholly on Dostupna, as near to
// Navrzena (the frame's wished top-left corner) as that allows. A frame
// larger than the area keeps its top-left corner, and so its title, on it.
[[nodiscard]] QPoint PolohaNaPlose(QPoint Navrzena, QSize Vnejsi, const QRect &Dostupna);

// Moves a top-level window to its designed screen position, or, on a screen
// too small for that, as near to it as it lies wholly on the available area.
void UmistiNaObrazovku(QWidget &Okno, QPoint NavrzenaPoloha);

// Moves a top-level window that reaches outside the available area of its
// screen back inside it, shrunk first where it is larger and its minimum
// size allows. A window inside stays where it is; a maximised, full-screen
// or minimised one and a popup (menus, lists, tool tips) are left to Qt.
void DrzNaObrazovce(QWidget &Okno);

// Keeps every window of the application on screen: each is held inside its
// screen's available area (DrzNaObrazovce) whenever it is shown, and all that
// are open again when a screen's size or orientation changes or a screen
// goes. In the browser the screen is the page, which the user may resize or
// turn while a modal window is open.
class TOknaNaObrazovce final : public QObject
{
    Q_OBJECT

public:
    // Watches the application object, which must exist.
    explicit TOknaNaObrazovce(QObject *Rodic = nullptr);
    Q_DISABLE_COPY_MOVE(TOknaNaObrazovce)
    ~TOknaNaObrazovce() override;

    bool eventFilter(QObject *Objekt, QEvent *Udalost) override;

private:
    void SledujObrazovku(QScreen *Obrazovka);
    void DrzVsechna();
};
