// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/umisteni.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The window frame's margins; before the first show the frame is not known
// yet, so a usual one is allowed for.
QMargins Ram(const QWidget &Okno)
{
    const QRect Ramec = Okno.frameGeometry();
    const QRect Plocha = Okno.geometry();
    if (Ramec.size() == Plocha.size())
        return {8, 32, 8, 8};
    return {Plocha.left() - Ramec.left(), Plocha.top() - Ramec.top(), Ramec.right() - Plocha.right(),
            Ramec.bottom() - Plocha.bottom()};
}

bool PlaceSiSamo(const QWidget &Okno)
{
    switch (Okno.windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
        return true;
    default:
        return (Okno.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) != 0;
    }
}

} // namespace

QPoint PolohaNaPlose(QPoint Navrzena, QSize Vnejsi, const QRect &Dostupna)
{
    const int X = std::max(Dostupna.left(), std::min(Navrzena.x(), Dostupna.right() + 1 - Vnejsi.width()));
    const int Y = std::max(Dostupna.top(), std::min(Navrzena.y(), Dostupna.bottom() + 1 - Vnejsi.height()));
    return {X, Y};
}

void UmistiNaObrazovku(QWidget &Okno, QPoint NavrzenaPoloha)
{
    const QScreen *Obrazovka = QGuiApplication::screenAt(NavrzenaPoloha);
    if (Obrazovka == nullptr)
        Obrazovka = QGuiApplication::primaryScreen();
    if (Obrazovka == nullptr) {
        Okno.move(NavrzenaPoloha);
        return;
    }
    Okno.move(PolohaNaPlose(NavrzenaPoloha, Okno.size().grownBy(Ram(Okno)), Obrazovka->availableGeometry()));
}

void DrzNaObrazovce(QWidget &Okno)
{
    if (!Okno.isWindow() || PlaceSiSamo(Okno))
        return;
    // The screen that shows most of it is the one it belongs to; one that
    // lies wholly off every screen is brought back to its own.
    const QScreen *Obrazovka = QGuiApplication::screenAt(Okno.frameGeometry().center());
    if (Obrazovka == nullptr)
        Obrazovka = Okno.screen();
    if (Obrazovka == nullptr)
        return;
    const QRect Dostupna = Obrazovka->availableGeometry();
    const QMargins Okraje = Ram(Okno);
    const QSize Nejvic = Dostupna.size().shrunkBy(Okraje).expandedTo(Okno.minimumSize());
    if (Okno.width() > Nejvic.width() || Okno.height() > Nejvic.height())
        Okno.resize(Okno.size().boundedTo(Nejvic));
    const QPoint Poloha = PolohaNaPlose(Okno.pos(), Okno.size().grownBy(Okraje), Dostupna);
    if (Poloha != Okno.pos())
        Okno.move(Poloha);
}

TOknaNaObrazovce::TOknaNaObrazovce(QObject *Rodic)
    : QObject(Rodic)
{
    QCoreApplication::instance()->installEventFilter(this);
    for (QScreen *Obrazovka : QGuiApplication::screens())
        SledujObrazovku(Obrazovka);
    auto *Aplikace = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    connect(Aplikace, &QGuiApplication::screenAdded, this, &TOknaNaObrazovce::SledujObrazovku);
    // The windows of a screen that goes are handed to another one after
    // this signal: they are held once that is done.
    connect(Aplikace, &QGuiApplication::screenRemoved, this, &TOknaNaObrazovce::DrzVsechna, Qt::QueuedConnection);
}

TOknaNaObrazovce::~TOknaNaObrazovce()
{
    if (QCoreApplication *Aplikace = QCoreApplication::instance())
        Aplikace->removeEventFilter(this);
}

bool TOknaNaObrazovce::eventFilter(QObject *Objekt, QEvent *Udalost)
{
    // Show comes before the window is mapped: it appears where it is held.
    // The receiver first: the events that worker threads post to objects of
    // the main thread are not looked into, their memory handed over by a
    // lock inside Qt that ThreadSanitizer cannot see.
    if (!Objekt->isWidgetType() || Udalost->type() != QEvent::Show)
        return false;
    auto &Okno = *static_cast<QWidget *>(Objekt);
    // A dialog never moved is placed by QDialog itself as it handles this
    // event, in the middle of its parent or its screen and inside that
    // screen; a move here would keep it at the corner instead.
    if (qobject_cast<QDialog *>(&Okno) != nullptr && !Okno.testAttribute(Qt::WA_Moved))
        return false;
    DrzNaObrazovce(Okno);
    return false;
}

void TOknaNaObrazovce::SledujObrazovku(QScreen *Obrazovka)
{
    // A turn of the screen changes its geometry as well.
    connect(Obrazovka, &QScreen::geometryChanged, this, &TOknaNaObrazovce::DrzVsechna);
    connect(Obrazovka, &QScreen::availableGeometryChanged, this, &TOknaNaObrazovce::DrzVsechna);
}

void TOknaNaObrazovce::DrzVsechna()
{
    for (QWidget *Okno : QApplication::topLevelWidgets())
        if (Okno->isVisible())
            DrzNaObrazovce(*Okno);
}
