// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "dialognastaveniu.h"

#include "nastaveni.h"
#include "platforma/modalni.h"
#include "platforma/pristupnost.h"
#include "platforma/umisteni.h"
#include "platforma/vyberbarvy.h"
#include "ui_dialognastaveni.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QStyle>

#include <algorithm>

TDialogNastaveni *DialogNastaveni = nullptr;

namespace {

const QPoint NavrzenaPoloha(1184, 227);
constexpr int VyskaPolozky = 15;

// The picker's custom colour slots, 0x00BBGGRR.
constexpr TVyberBarvy::TVlastniBarvy VlastniBarvy = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

TBarva BarvaPanelu(const QWidget &Panel)
{
    return QColorNaBarvu(Panel.palette().color(QPalette::Window));
}

// Zmenit: what the button beside the swatch does, in words.
void NastavBarvuPanelu(QWidget &Panel, QWidget &Tlacitko, const QString &Zmenit, TBarva Barva)
{
    QPalette Paleta = Panel.palette();
    Paleta.setColor(QPalette::Window, BarvaNaQColor(Barva));
    Panel.setPalette(Paleta);
    // What the swatch shows, in words, also on its button: the focus comes
    // to the button, never to the swatch.
    const QString Slovy = BarvaSlovy(BarvaPanelu(Panel));
    Panel.setAccessibleDescription(Slovy);
    Tlacitko.setAccessibleDescription(QStringLiteral("%1, nyní %2").arg(Zmenit, Slovy));
}

} // namespace

TDialogNastaveni::TDialogNastaveni(QWidget *Rodic)
    : QDialog(Rodic)
    , ui(std::make_unique<Ui::TDialogNastaveni>())
    , dialogBarvy(new TVyberBarvy(this))
{
    ui->setupUi(this);
    UmistiNaObrazovku(*this, NavrzenaPoloha);
    // The swatches are pictures of a colour, not frames of a window.
    NastavPristupnouRoli(*ui->panelBarvaDam, QAccessible::Graphic);
    NastavPristupnouRoli(*ui->panelBarvaCar, QAccessible::Graphic);
    SetBarvaDam(BarvaPanelu(*ui->panelBarvaDam));
    SetBarvaCar(BarvaPanelu(*ui->panelBarvaCar));
    // The label is the list's buddy, which Qt reports only from the label's
    // side; unlike other controls, its item views take no name from it.
    ui->ListBox1->setAccessibleName(ui->Label1->text());
    // Getting the focus, the list says which count is chosen.
    FokusNaAktualniPolozku(*ui->ListBox1);
    // The page stack between the tabs and the pages is no control a screen
    // reader should name: it is a filler, which it passes over.
    if (auto *Strany = ui->obsah->findChild<QStackedWidget *>())
        NastavPristupnouRoli(*Strany, QAccessible::Client);
    // The label sizes itself to its text: the designed width is that of the
    // designer's font, too narrow for wider ones.
    ui->Label1->resize(std::max(ui->Label1->width(), ui->Label1->sizeHint().width()), ui->Label1->height());
    // On a screen narrower than designed (a phone held upright) the dialog
    // gets as narrow as it must and may: its controls keep their places
    // while they fit, else move left with the right edge. Wide enough, it
    // stays exactly as designed.
    int Nejuzsi = (new TRozlozeniNaSirku(*this, {ui->obsah}))->NejmensiSirka();
    const int RamStran = 2 * ui->obsah->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, ui->obsah);
    for (QWidget *Strana : {ui->stranaPocet, ui->stranaBarvy})
        Nejuzsi = std::max(Nejuzsi, (new TRozlozeniNaSirku(*Strana))->NejmensiSirka() + RamStran);
    DovolUzsi(*this, Nejuzsi);

    for (int I = 0; I < ui->ListBox1->count(); ++I)
        ui->ListBox1->item(I)->setSizeHint(QSize(0, VyskaPolozky));
    // As in a plain list box, a Ctrl+click does not leave it without a selection.
    connect(ui->ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (ui->ListBox1->selectedItems().isEmpty() && ui->ListBox1->currentItem() != nullptr)
            ui->ListBox1->currentItem()->setSelected(true);
    });

    dialogBarvy->setObjectName(QStringLiteral("dialogBarvy"));
    dialogBarvy->setCurrentColor(Qt::black);
    TVyberBarvy::NastavVlastniBarvy(VlastniBarvy);

    connect(ui->tlacitkoZmenBarvuDam, &QPushButton::clicked, this, &TDialogNastaveni::tlacitkoZmenBarvuDamClick);
    connect(ui->TlacitkoZmenBarvuCar, &QPushButton::clicked, this, &TDialogNastaveni::TlacitkoZmenBarvuCarClick);
    // Neither is a default button, yet Enter presses the one with the focus.
    StiskEnterem(*ui->tlacitkoOK);
    StiskEnterem(*ui->tlacitkoStorno);
    connect(ui->tlacitkoOK, &QPushButton::clicked, this, [this] { done(mrOK); });
    connect(ui->tlacitkoStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TDialogNastaveni::~TDialogNastaveni() = default;

int32_t TDialogNastaveni::GetPocetDam() const
{
    return ui->ListBox1->currentRow() + NejmensiPocetDam;
}

void TDialogNastaveni::SetPocetDam(int32_t N)
{
    ui->ListBox1->setCurrentRow(std::clamp(N, NejmensiPocetDam, NejvetsiPocetDam) - NejmensiPocetDam);
}

TBarva TDialogNastaveni::GetBarvaDam() const
{
    return BarvaPanelu(*ui->panelBarvaDam);
}

void TDialogNastaveni::SetBarvaDam(TBarva Barva)
{
    NastavBarvuPanelu(*ui->panelBarvaDam, *ui->tlacitkoZmenBarvuDam, QStringLiteral("Změnit barvu dam"), Barva);
}

TBarva TDialogNastaveni::GetBarvaCar() const
{
    return BarvaPanelu(*ui->panelBarvaCar);
}

void TDialogNastaveni::SetBarvaCar(TBarva Barva)
{
    NastavBarvuPanelu(*ui->panelBarvaCar, *ui->TlacitkoZmenBarvuCar, QStringLiteral("Změnit barvu čar"), Barva);
}

void TDialogNastaveni::tlacitkoZmenBarvuDamClick()
{
    dialogBarvy->setWindowTitle(QStringLiteral("Zvolte barvu dam"));
    // The colour in force, not the swatch's pending one.
    dialogBarvy->setCurrentColor(BarvaNaQColor(BarvaDam));
    dialogBarvy->Zobraz([this](int Vysledek) {
        if (Vysledek == mrOK)
            SetBarvaDam(QColorNaBarvu(dialogBarvy->selectedColor()));
    });
}

void TDialogNastaveni::TlacitkoZmenBarvuCarClick()
{
    dialogBarvy->setWindowTitle(QStringLiteral("Zvolte barvu čar šachovnice"));
    dialogBarvy->setCurrentColor(BarvaNaQColor(BarvaCar));
    dialogBarvy->Zobraz([this](int Vysledek) {
        if (Vysledek == mrOK)
            SetBarvaCar(QColorNaBarvu(dialogBarvy->selectedColor()));
    });
}

void TDialogNastaveni::reject()
{
    done(mrCancel);
}

void TDialogNastaveni::showEvent(QShowEvent *Udalost)
{
    // The control with the focus is drawn so from the start, not only after
    // the first Tab: the dialog opens with the focus on its tabs, which the
    // style marks only once the focus has moved by the keyboard.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QDialog::showEvent(Udalost);
}

void TDialogNastaveni::keyPressEvent(QKeyEvent *Udalost)
{
    // QDialog would close on Escape; this dialog has no cancel button.
    if (Udalost->matches(QKeySequence::Cancel)) {
        Udalost->accept();
        return;
    }
    QDialog::keyPressEvent(Udalost);
}
