// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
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
// size allows, and narrowed where it may be (DovolUzsi). A window inside
// stays where it is; a maximised, full-screen or minimised one and a popup
// (menus, lists, tool tips) are left to Qt.
void DrzNaObrazovce(QWidget &Okno);

// Lets a window of fixed size be narrower than it is now, its designed
// width, down to Nejuzsi, where its screen is too narrow for it (a phone
// held upright): DrzNaObrazovce then fixes its width to what the screen
// has room for, never more than designed, and the window lays its controls
// out in its resize event (PolohyNaSirce). Where the screen is wide enough
// it keeps its designed size.
void DovolUzsi(QWidget &Okno, int Nejuzsi);

// The left edges of controls designed at Navrzene in a container now Sirka
// wide: each stays where it was designed while it ends at least a margin
// before the right edge; else it moves left, and the controls beside it on
// its left with it, the designed gaps between them kept.
[[nodiscard]] QList<int> PolohyNaSirce(const QList<QRect> &Navrzene, int Sirka);

// The narrowest container in which PolohyNaSirce keeps every control inside,
// at least a margin from its left edge (or where it was designed, if nearer).
[[nodiscard]] int NejmensiSirka(const QList<QRect> &Navrzene);

// Lays out the controls of Kontejner, its child widgets, whenever it is
// resized: those in Plne span it and take its width, the others go where
// PolohyNaSirce puts them from where they were when this was made, which is
// where they were designed. Made once the controls are in place; owned by
// Kontejner.
class TRozlozeniNaSirku final : public QObject
{
    Q_OBJECT

public:
    explicit TRozlozeniNaSirku(QWidget &Kontejner, const QList<QWidget *> &Plne = {});
    Q_DISABLE_COPY_MOVE(TRozlozeniNaSirku)
    ~TRozlozeniNaSirku() override;

    // The narrowest Kontejner that keeps its controls inside (NejmensiSirka).
    [[nodiscard]] int NejmensiSirka() const;

    bool eventFilter(QObject *Objekt, QEvent *Udalost) override;

private:
    QList<QWidget *> FPlne;
    QList<QWidget *> FPrvky;
    QList<QRect> FNavrzene;
};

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
