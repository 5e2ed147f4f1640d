// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/umisteni.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <numeric>

namespace {

// What DovolUzsi keeps on the window: how narrow it may get, and its
// designed width.
constexpr const char *NejuzsiOkna = "ravelkaNejuzsi";
constexpr const char *NavrzenaSirkaOkna = "ravelkaNavrzenaSirka";
// What a control squeezed to the right edge keeps from it, and from the left one.
constexpr int OkrajUzsiho = 8;

bool VJedneRade(const QRect &A, const QRect &B)
{
    return A.top() <= B.bottom() && B.top() <= A.bottom();
}

// What each control needs from its left edge to the container's right one
// when squeezed: its width, then the designed gap to the nearest need of a
// control to its right in its rows, or the margin.
QList<int> Potreby(const QList<QRect> &Navrzene)
{
    QList<qsizetype> Poradi(Navrzene.size());
    std::iota(Poradi.begin(), Poradi.end(), 0);
    // Those to the right first: the need of each comes from theirs.
    std::sort(Poradi.begin(), Poradi.end(),
              [&Navrzene](qsizetype A, qsizetype B) { return Navrzene[A].right() > Navrzene[B].right(); });
    QList<int> Potreba(Navrzene.size());
    for (const qsizetype I : Poradi) {
        int Vpravo = OkrajUzsiho;
        for (qsizetype J = 0; J < Navrzene.size(); ++J)
            if (Navrzene[J].left() > Navrzene[I].right() && VJedneRade(Navrzene[I], Navrzene[J]))
                Vpravo = std::max(Vpravo, Navrzene[J].left() - Navrzene[I].right() - 1 + Potreba[J]);
        Potreba[I] = Navrzene[I].width() + Vpravo;
    }
    return Potreba;
}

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

QList<int> PolohyNaSirce(const QList<QRect> &Navrzene, int Sirka)
{
    const QList<int> Potreba = Potreby(Navrzene);
    QList<int> Polohy(Navrzene.size());
    for (qsizetype I = 0; I < Navrzene.size(); ++I)
        Polohy[I] = std::min(Navrzene[I].left(), Sirka - Potreba[I]);
    return Polohy;
}

int NejmensiSirka(const QList<QRect> &Navrzene)
{
    const QList<int> Potreba = Potreby(Navrzene);
    int Nejmene = 0;
    for (qsizetype I = 0; I < Navrzene.size(); ++I)
        Nejmene = std::max(Nejmene, Potreba[I] + std::min(Navrzene[I].left(), OkrajUzsiho));
    return Nejmene;
}

void DovolUzsi(QWidget &Okno, int Nejuzsi)
{
    Okno.setProperty(NejuzsiOkna, std::min(Nejuzsi, Okno.width()));
    Okno.setProperty(NavrzenaSirkaOkna, Okno.width());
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
    if (const QVariant Nejuzsi = Okno.property(NejuzsiOkna); Nejuzsi.isValid()) {
        const int Sirka = std::clamp(Dostupna.width() - Okraje.left() - Okraje.right(), Nejuzsi.toInt(),
                                     Okno.property(NavrzenaSirkaOkna).toInt());
        if (Sirka != Okno.width())
            Okno.setFixedWidth(Sirka);
    }
    const QSize Nejvic = Dostupna.size().shrunkBy(Okraje).expandedTo(Okno.minimumSize());
    if (Okno.width() > Nejvic.width() || Okno.height() > Nejvic.height())
        Okno.resize(Okno.size().boundedTo(Nejvic));
    const QPoint Poloha = PolohaNaPlose(Okno.pos(), Okno.size().grownBy(Okraje), Dostupna);
    if (Poloha != Okno.pos())
        Okno.move(Poloha);
}

TRozlozeniNaSirku::TRozlozeniNaSirku(QWidget &Kontejner, const QList<QWidget *> &Plne)
    : QObject(&Kontejner)
    , FPlne(Plne)
{
    for (QWidget *Prvek : Kontejner.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!Prvek->isWindow() && !FPlne.contains(Prvek)) {
            FPrvky.append(Prvek);
            FNavrzene.append(Prvek->geometry());
        }
    Kontejner.installEventFilter(this);
}

TRozlozeniNaSirku::~TRozlozeniNaSirku() = default;

int TRozlozeniNaSirku::NejmensiSirka() const
{
    return ::NejmensiSirka(FNavrzene);
}

bool TRozlozeniNaSirku::eventFilter(QObject *Objekt, QEvent *Udalost)
{
    if (Udalost->type() != QEvent::Resize || Objekt != parent())
        return false;
    const int Sirka = static_cast<QWidget *>(Objekt)->width();
    for (QWidget *Plny : FPlne)
        Plny->resize(Sirka, Plny->height());
    const QList<int> Polohy = PolohyNaSirce(FNavrzene, Sirka);
    for (qsizetype I = 0; I < FPrvky.size(); ++I)
        FPrvky[I]->move(Polohy[I], FNavrzene[I].top());
    return false;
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
