// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
//
// The main window: its commands, the board it draws and the background count
// of all solutions.
#include "okno.h"

#include "dialognastaveniu.h"
#include "platforma/nabidkaklavesnici.h"
#include "nastaveni.h"
#include "platforma/barva.h"
#include "platforma/modalni.h"
#include "platforma/pristupnost.h"
#include "platforma/stavovyradek.h"
#include "platforma/umisteni.h"
#include "platforma/zprava.h"
#include "ui_oknoprogramu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolBar>
#include <QTransform>

#include <algorithm>
#include <memory>
#include <vector>

TOknoProgramu *OknoProgramu = nullptr;

namespace {

// Inset of a queen's ellipse from the borders of its cell.
constexpr int DELTA = 5;

constexpr int VyskaPaneluNastroju = 26;
constexpr int VyskaStavovehoRadku = 23;
constexpr int SirkaPlochy = 331;
constexpr int VyskaPlochy = 268;
const QPoint NavrzenaPoloha(1141, 144);

// "v" or "ve" before an ordinal number as Czech pronounces it ("ve 2.", "v 5.").
QString PredlozkaV(int Poradi)
{
    const bool Ve = Poradi == 2 || Poradi == 3 || Poradi == 4 || Poradi == 12 || Poradi == 13 || Poradi == 14
                    || (Poradi >= 20 && Poradi <= 49);
    return Ve ? QStringLiteral("ve") : QStringLiteral("v");
}

} // namespace

TKresliciPanel::TKresliciPanel(QWidget *Rodic)
    : QFrame(Rodic)
{
    // A screen reader speaks a changed description only of the focused
    // control, so the board takes the focus; it draws no sign of it.
    setFocusPolicy(Qt::StrongFocus);
    // A picture, not the frame of a window.
    NastavPristupnouRoli(*this, QAccessible::Graphic);
}

void TKresliciPanel::paintEvent(QPaintEvent *Udalost)
{
    QFrame::paintEvent(Udalost);
    QPainter Platno(this);
    emit Paint(Platno);
}

TOknoProgramu::TOknoProgramu(QWidget *Rodic)
    : QMainWindow(Rodic)
    , ui(std::make_unique<Ui::TOknoProgramu>())
{
    ui->setupUi(this);
    // The window's icon is the application's (NastavIkonuProgramu).

    seznamObrazku = {QIcon(QStringLiteral(":/ikony/nova.png")),
                     QIcon(QStringLiteral(":/ikony/dalsi.png")),
                     QIcon(QStringLiteral(":/ikony/soucet.png"))};
    ui->tlacitkoNovaUloha->setIcon(seznamObrazku[0]);
    ui->mebnuNova->setIcon(seznamObrazku[0]);
    ui->tlacitkoDalsiReseni->setIcon(seznamObrazku[1]);
    ui->menuDalsiReseni->setIcon(seznamObrazku[1]);
    ui->tlacitkoCekovyPocet->setIcon(seznamObrazku[2]);
    ui->menuCelkovyPocet->setIcon(seznamObrazku[2]);

    ui->panelNastroju->setFixedHeight(VyskaPaneluNastroju);
    ui->StatusBar1->setFixedHeight(VyskaStavovehoRadku);
    // The menu bar lies outside the designed client area.
    resize(SirkaPlochy, VyskaPlochy + ui->nabidka->sizeHint().height());
    UmistiNaObrazovku(*this, NavrzenaPoloha);

    connect(ui->tlacitkoNovaUloha, &QAction::triggered, this, &TOknoProgramu::tlacitkoNovaUlohaClick);
    connect(ui->mebnuNova, &QAction::triggered, this, &TOknoProgramu::tlacitkoNovaUlohaClick);
    connect(ui->tlacitkoDalsiReseni, &QAction::triggered, this, &TOknoProgramu::menuDalsiReseniClick);
    connect(ui->menuDalsiReseni, &QAction::triggered, this, &TOknoProgramu::menuDalsiReseniClick);
    connect(ui->tlacitkoCekovyPocet, &QAction::triggered, this, &TOknoProgramu::menuCelkovyPocetClick);
    connect(ui->menuCelkovyPocet, &QAction::triggered, this, &TOknoProgramu::menuCelkovyPocetClick);
    connect(ui->MenuKonec, &QAction::triggered, this, &TOknoProgramu::MenuKonecClick);
    connect(ui->menuUpravit, &QAction::triggered, this, &TOknoProgramu::menuUpravitClick);
    connect(ui->menuObnovitVychozi, &QAction::triggered, this, &TOknoProgramu::menuObnovitVychoziClick);
    connect(ui->menuOProgramu, &QAction::triggered, this, &TOknoProgramu::menuOProgramuClick);
    connect(ui->kresliciPanel, &TKresliciPanel::Paint, this, &TOknoProgramu::kresliciPanelPaint);

    // The tool buttons show only icons; a screen reader says their tool tips.
    for (QAction *Akce : ui->panelNastroju->actions()) {
        if (QWidget *Tlacitko = ui->panelNastroju->widgetForAction(Akce))
            Tlacitko->setAccessibleName(Akce->toolTip());
    }
    ui->kresliciPanel->setAccessibleName(QStringLiteral("Šachovnice"));
    HlasatelSachovnice = new THlasatelPopisu(*ui->kresliciPanel);
    PopisSachovnici();
    ui->panelNastroju->setAccessibleName(QStringLiteral("Panel nástrojů"));
    ui->nabidka->setAccessibleName(QStringLiteral("Nabídka"));
    OvladejNabidkuKlavesnici(*ui->nabidka);
    ui->StatusBar1->setAccessibleName(QStringLiteral("Stavový řádek"));
}

TOknoProgramu::~TOknoProgramu() = default;

void TOknoProgramu::ZmenPovoleni(bool Jak)
{
    ui->menuDalsiReseni->setEnabled(Jak);
    ui->menuCelkovyPocet->setEnabled(Jak);
    ui->tlacitkoDalsiReseni->setEnabled(Jak);
    ui->tlacitkoCekovyPocet->setEnabled(Jak);
}

void TOknoProgramu::Zneplatni()
{
    // update() of a window repaints the children in the dirty area as well.
    update();
    PopisSachovnici();
}

void TOknoProgramu::PopisSachovnici()
{
    // The same queens as NakresliDamy draws: entry k in the k-th band from the top,
    // its value the cell from the left; one off the board is not seen.
    QStringList Damy;
    if (JeReseni && Resitel) {
        const TPoleReseni &Reseni = Resitel->Reseni();
        const int Pocet = std::min(PocetDam, int(Reseni.size()));
        for (int K = 0; K < Pocet; ++K) {
            const int Sloupec = Reseni[size_t(K)];
            if (Sloupec < 0 || Sloupec >= PocetDam)
                continue;
            Damy << QStringLiteral("%1 %2. řadě dáma %3 %4. sloupci")
                        .arg(PredlozkaV(K + 1)).arg(K + 1).arg(PredlozkaV(Sloupec + 1)).arg(Sloupec + 1);
        }
    }
    const QString Popis = Damy.isEmpty()
                              ? QStringLiteral("Prázdná šachovnice %1 × %1").arg(PocetDam)
                              : QStringLiteral("Řešení: ") + Damy.join(QStringLiteral(", "));
    // Said once for each change, whichever command made it.
    HlasatelSachovnice->NastavPopis(Popis);
}

void TOknoProgramu::tlacitkoNovaUlohaClick()
{
    ZmenPovoleni(true);
    Resitel = std::make_unique<TResitel>(PocetDam);
    Zneplatni();
}

void TOknoProgramu::menuDalsiReseniClick()
{
    if (!Resitel)
        return;
    if (Resitel->NajdiDalsiReseni()) {
        JeReseni = true;
        Zneplatni();
        return;
    }
    ZobrazZpravu(QStringLiteral("Upozornění"), QStringLiteral("Další řešení neexistují"), TTypZpravy::Informace,
                 TTlacitko::OK, TTlacitko::OK, [this](int) {
                     JeReseni = false;
                     ZmenPovoleni(false);
                     Resitel.reset();
                     Zneplatni();
                 });
}

void TOknoProgramu::MenuKonecClick()
{
    close();
}

void TOknoProgramu::menuOProgramuClick()
{
    ZobrazZpravu(QStringLiteral("O programu"),
                 QStringLiteral("Ravelka, program pro řešení úlohy o N dámách\r\n"
                                "Vytvořili autoři Ravelky"),
                 TTypZpravy::Informace, TTlacitko::Ano, TTlacitko::Ano, {});
}

void TOknoProgramu::menuCelkovyPocetClick()
{
    new TPocetCelkem(ui->StatusBar1); // releases itself when done
}

void TOknoProgramu::menuUpravitClick()
{
    if (DialogNastaveni == nullptr)
        return;
    DialogNastaveni->SetPocetDam(PocetDam);
    DialogNastaveni->SetBarvaDam(BarvaDam);
    DialogNastaveni->SetBarvaCar(BarvaCar);
    ZobrazModalne(*DialogNastaveni, [this](int Vysledek) {
        if (Vysledek != mrOK || DialogNastaveni == nullptr)
            return;
        const TDialogNastaveni &Dialog = *DialogNastaveni;
        PouzijNastaveni({Dialog.GetPocetDam(), Dialog.GetBarvaDam(), Dialog.GetBarvaCar()});
        // Also when nothing was changed.
        UkonciUlohu();
    });
}

void TOknoProgramu::menuObnovitVychoziClick()
{
    ObnovVychozi();
    UkonciUlohu();
}

void TOknoProgramu::UkonciUlohu()
{
    JeReseni = false;
    Resitel.reset();
    ZmenPovoleni(false);
    // Repainted at once, so that the discarded queens and the old grid do not
    // stay on screen until something else repaints.
    Zneplatni();
}

void TOknoProgramu::FormCloseQuery(const std::function<void(bool MuzeZavrit)> &Odpoved)
{
    ZobrazZpravu(QStringLiteral("Dotaz"), QStringLiteral("Opravdu chceš skončit?"), TTypZpravy::Dotaz,
                 TTlacitko::Ano | TTlacitko::Ne, TTlacitko::Ano,
                 [Odpoved](int Vysledek) { Odpoved(Vysledek != mrNo); });
}

bool TOknoProgramu::event(QEvent *Udalost)
{
    const bool Vysledek = QMainWindow::event(Udalost);
    // Shown by the program, or a modal window over it has just closed.
    if ((Udalost->type() == QEvent::Show && !Udalost->spontaneous()) || Udalost->type() == QEvent::WindowUnblocked)
        VratFokus();
    return Vysledek;
}

void TOknoProgramu::VratFokus()
{
    // Another window of ours the user went to is left alone.
    const QWidget *Aktivni = QApplication::activeWindow();
    if (Aktivni != nullptr && Aktivni != this && Aktivni->isVisible())
        return;
    if (focusWidget() == nullptr)
        ui->kresliciPanel->setFocus(Qt::OtherFocusReason);
    // Without a window manager nothing gives the window the input focus, nor
    // back to it when a message box over it closes.
    activateWindow();
}

void TOknoProgramu::closeEvent(QCloseEvent *Udalost)
{
    // The close that follows a yes to the question.
    if (FZavirani == TZavirani::Potvrzeno) {
        FZavirani = TZavirani::Ne;
        Udalost->accept();
        return;
    }
    // The question decides once it has closed, after this close has ended.
    Udalost->ignore();
    // A second close request while the question is open is not a second question.
    if (FZavirani == TZavirani::Dotaz)
        return;
    FZavirani = TZavirani::Dotaz;
    FormCloseQuery([this](bool MuzeZavrit) {
        FZavirani = MuzeZavrit ? TZavirani::Potvrzeno : TZavirani::Ne;
        if (MuzeZavrit)
            close();
    });
}

void TOknoProgramu::kresliciPanelPaint(QPainter &Platno)
{
    const int Sirka = ui->kresliciPanel->width();
    const int Vyska = ui->kresliciPanel->height();
    NakresliSachovnici(Platno, Sirka, Vyska);
    if (JeReseni)
        NakresliDamy(Platno, Sirka, Vyska);
}

void TOknoProgramu::NakresliSachovnici(QPainter &Platno, int Sirka, int Vyska) const
{
    if (PocetDam <= 0)
        return;
    const int DeltaX = Sirka / PocetDam;
    const int DeltaY = Vyska / PocetDam;
    const QColor Barva = BarvaNaQColor(BarvaCar);
    Platno.setRenderHint(QPainter::Antialiasing, false);

    // On a scaled screen a pen of width 1 is a fraction of device pixels wide
    // and lands on 1 or 2 of them by where it lies; the top one, at a panel
    // that starts half a device pixel in, falls outside the panel. So each
    // line is filled on whole device pixels instead: its logical pixel strip
    // mapped onto the device, the ends rounded, round(scale) pixels across
    // from the pixel where the strip starts. At scale 1 that is the strip.
    const QTransform Zarizeni = Platno.deviceTransform();
    const bool Osove = Zarizeni.type() <= QTransform::TxRotate
                       && ((Zarizeni.m12() == 0 && Zarizeni.m21() == 0) || (Zarizeni.m11() == 0 && Zarizeni.m22() == 0));
    const bool Otocene = Zarizeni.m11() == 0;
    const QTransform ZpetNaPlatno = Zarizeni.inverted();
    const auto Cara = [&](const QRect &Pas, bool Svisla) {
        if (!Osove) {
            // Turned at an angle: no pixel grid to snap to.
            Platno.fillRect(Pas, Barva);
            return;
        }
        const QRectF Na = Zarizeni.mapRect(QRectF(Pas));
        const bool NapricX = Svisla != Otocene; // the device axis across the line
        const int X1 = qRound(Na.left());
        const int Y1 = qRound(Na.top());
        const int X2 = NapricX ? X1 + std::max(1, qRound(Na.width())) : qRound(Na.right());
        const int Y2 = NapricX ? qRound(Na.bottom()) : Y1 + std::max(1, qRound(Na.height()));
        Platno.fillRect(ZpetNaPlatno.mapRect(QRectF(QPointF(X1, Y1), QPointF(X2, Y2))), Barva);
    };

    Cara(QRect(0, 0, Sirka, 1), false);
    for (int I = 1; I < PocetDam; ++I) {
        Cara(QRect(0, DeltaY * I, Sirka, 1), false);
        Cara(QRect(DeltaX * I, 0, 1, Vyska), true);
    }
}

void TOknoProgramu::NakresliDamy(QPainter &Platno, int Sirka, int Vyska) const
{
    if (PocetDam <= 0 || !Resitel)
        return;
    const int DeltaX = Sirka / PocetDam;
    const int DeltaY = Vyska / PocetDam;
    Platno.setRenderHint(QPainter::Antialiasing, false);
    Platno.setPen(QPen(BarvaNaQColor(BarvaDam), 3));
    Platno.setBrush(Qt::white);
    const TPoleReseni &Reseni = Resitel->Reseni();
    const int Pocet = std::min(PocetDam, int(Reseni.size()));
    for (int K = 0; K < Pocet; ++K) {
        const int X = (DeltaX * Reseni[size_t(K)]) + DELTA;
        const int Y = (DeltaY * K) + DELTA;
        // The box (X, Y)-(X2, Y2) leaves out its right and bottom edge, so the
        // outline runs through the centres of pixels X .. X2 - 1; the pen is
        // centred on it. Integer rectangles round unevenly at this pen width.
        Platno.drawEllipse(QRectF(X + 0.5, Y + 0.5, DeltaX - (2 * DELTA) - 1, DeltaY - (2 * DELTA) - 1));
    }
}

TOknoProgramu::TPocetCelkem::TPocetCelkem(TStavovyRadek *_Stav)
    : Stav(_Stav)
    , N(PocetDam)
{
    NastavOnTerminate([this](const THotovo &Hotovo) { ZobrazVysledek(Hotovo); });
    start(); // all fields are set; the body may run
}

void TOknoProgramu::TPocetCelkem::Execute()
{
    // The worker reads no settings value: everything below uses N.
    const TPocitadlo Pocitadlo(N);
    TPrubehPoctu Prubeh(Pocitadlo);
    Procento = 0;
    Synchronize([this] { NastavProcenta(); });

    // The tasks run on the shared pool; this thread hears of each as it ends
    // and shows what that makes due.
    std::vector<TVysledekUlohy> Vysledky(static_cast<std::size_t>(Pocitadlo.PocetUloh()));
    const bool Dokonceno = ProvedUlohy(
        Pocitadlo.PocetUloh(),
        [&](int Uloha) { Vysledky[static_cast<std::size_t>(Uloha)] = Pocitadlo.SpoctiUlohu(Uloha, PriznakKonce()); },
        [&](int Uloha) {
            for (const THlaseniRadky &Hlaseni : Prubeh.Zapocti(Uloha, Vysledky[static_cast<std::size_t>(Uloha)])) {
                Procento = Hlaseni.Procento;
                Synchronize([this] { NastavProcenta(); });
            }
        });
    if (!Dokonceno)
        return; // the program is closing; nobody will see a result
    const TPocetRadky Celkem = Prubeh.Celkem();
    Text = QStringLiteral("Úloha %1 dam má %2 řešení \r\na bylo třeba %3 pokusů o umístění dámy")
               .arg(N)
               .arg(qulonglong(Celkem.Reseni))
               .arg(qulonglong(Celkem.Volani));
}

void TOknoProgramu::TPocetCelkem::NastavProcenta()
{
    if (Stav)
        Stav->SetSimpleText(QStringLiteral("%1 %").arg(Procento));
}

void TOknoProgramu::TPocetCelkem::ZobrazVysledek(const THotovo &Hotovo)
{
    if (Stav)
        Stav->SetSimpleText(QStringLiteral("100 %"));
    // The worker stays blocked until the box has closed; once released it
    // ends and deletes itself, so nothing of it is touched after Hotovo.
    ZobrazZpravu(QStringLiteral("Celkový počet řešení"), Text, TTypZpravy::Informace, TTlacitko::OK,
                 TTlacitko::OK, [Stav = Stav, Hotovo](int) {
                     if (Stav)
                         Stav->SetSimpleText(QString());
                     Hotovo();
                 });
}
