// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/vyberbarvy.h"

#include <QSettings>

namespace {

// A directory that cannot exist: /dev/null is no directory, so QSettings finds
// no file below it and cannot create one, whoever runs the program.
constexpr auto NeexistujiciAdresar = "/dev/null";

void OdpojUlozisteVlastnichBarev()
{
    static const bool Odpojeno = [] {
        for (const QSettings::Format Format : {QSettings::NativeFormat, QSettings::IniFormat})
            for (const QSettings::Scope Rozsah : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(Format, Rozsah, QString::fromLatin1(NeexistujiciAdresar));
        return true;
    }();
    Q_UNUSED(Odpojeno)
}

// Runs the redirection before the QColorDialog base is constructed, which
// already reads the custom colours.
QWidget *PredVytvorenim(QWidget *Rodic)
{
    OdpojUlozisteVlastnichBarev();
    return Rodic;
}

} // namespace

TVyberBarvy::TVyberBarvy(QWidget *Rodic)
    : QColorDialog(PredVytvorenim(Rodic))
{
    setOption(QColorDialog::DontUseNativeDialog);
}

void TVyberBarvy::NastavVlastniBarvy(const TVlastniBarvy &Barvy)
{
    OdpojUlozisteVlastnichBarev();
    for (int I = 0; I < PocetVlastnichBarev; ++I)
        setCustomColor(I, BarvaNaQColor(Barvy[size_t(I)]));
}

TVyberBarvy::TVlastniBarvy TVyberBarvy::VlastniBarvy()
{
    OdpojUlozisteVlastnichBarev();
    TVlastniBarvy Barvy{};
    for (int I = 0; I < PocetVlastnichBarev; ++I)
        Barvy[size_t(I)] = QColorNaBarvu(customColor(I));
    return Barvy;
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
