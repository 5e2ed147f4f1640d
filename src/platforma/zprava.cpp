// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/zprava.h"

#include "platforma/oknozpravy.h"

#include <QApplication>

#include <utility>

void ZobrazZpravu(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka, TTlacitko Vychozi,
                  TPokracovani Pokracovani)
{
    auto *Okno = new TOknoZpravy(Titulek, Text, Typ, Tlacitka, Vychozi, QApplication::activeWindow());
    // Deleted once answered. Should its parent be destroyed first, the box goes
    // with it and Pokracovani is dropped unrun.
    ZobrazModalne(*Okno, [Okno, Pokracovani = std::move(Pokracovani)](int) {
        const int Vysledek = Okno->Vysledek();
        Okno->deleteLater();
        if (Pokracovani)
            Pokracovani(Vysledek);
    });
}

int ZobrazZpravuMimoSmycku(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka,
                           TTlacitko Vychozi)
{
    TOknoZpravy Okno(Titulek, Text, Typ, Tlacitka, Vychozi, QApplication::activeWindow());
    Okno.exec();
    return Okno.Vysledek();
}
