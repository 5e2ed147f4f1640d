// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/vyberbarvy.h"

#ifdef __EMSCRIPTEN__
#include <QLabel>
#include <QPushButton>
#endif

#include <utility>

TVyberBarvy::TVyberBarvy(QWidget *Rodic)
    : QColorDialog(Rodic)
{
    setOption(QColorDialog::DontUseNativeDialog);
#ifdef __EMSCRIPTEN__
    // A page cannot read the screen: the colour picked from it would be
    // that of an empty image. The button goes, and the line below it where
    // the picking would tell the cursor's place.
    const QString PrevzitZObrazovky = QColorDialog::tr("&Pick Screen Color");
    for (auto *Tlacitko : findChildren<QPushButton *>())
        if (Tlacitko->text() == PrevzitZObrazovky)
            Tlacitko->hide();
    for (auto *Popisek : findChildren<QLabel *>())
        if (Popisek->text() == QStringLiteral("\n"))
            Popisek->hide();
#endif
}

void TVyberBarvy::NastavVlastniBarvy(const TVlastniBarvy &Barvy)
{
    for (int I = 0; I < PocetVlastnichBarev; ++I)
        setCustomColor(I, BarvaNaQColor(Barvy[size_t(I)]));
}

TVyberBarvy::TVlastniBarvy TVyberBarvy::VlastniBarvy()
{
    TVlastniBarvy Barvy{};
    for (int I = 0; I < PocetVlastnichBarev; ++I)
        Barvy[size_t(I)] = QColorNaBarvu(customColor(I));
    return Barvy;
}

void TVyberBarvy::Zobraz(TPokracovani Pokracovani)
{
    // Qt's codes, Accepted and Rejected, in the program's.
    ZobrazModalne(*this, [Pokracovani = std::move(Pokracovani)](int Vysledek) {
        if (Pokracovani)
            Pokracovani(Vysledek == QDialog::Accepted ? mrOK : mrCancel);
    });
}

void TVyberBarvy::setVisible(bool Viditelny)
{
    if (Viditelny && !isVisible())
        for (int I = 0; I < PocetVlastnichBarev; ++I)
            FPredVyberem[size_t(I)] = customColor(I).rgba();
    QColorDialog::setVisible(Viditelny);
}

void TVyberBarvy::done(int Vysledek)
{
    if (Vysledek != QDialog::Accepted)
        for (int I = 0; I < PocetVlastnichBarev; ++I)
            setCustomColor(I, QColor::fromRgba(FPredVyberem[size_t(I)]));
    QColorDialog::done(Vysledek);
}
