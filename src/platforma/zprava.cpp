// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/zprava.h"

#include "platforma/oknozpravy.h"

#include <QApplication>

int ZobrazZpravu(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka, TTlacitko Vychozi)
{
    TOknoZpravy Okno(Titulek, Text, Typ, Tlacitka, Vychozi, QApplication::activeWindow());
    Okno.exec();
    return Okno.Vysledek();
}
