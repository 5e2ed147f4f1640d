// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platforma/modalni.h"

#include <QFlags>
#include <QString>

// Result codes of a modal window, as the rest of the program tests them.
enum TModalniVysledek : int {
    mrOK = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7,
};

enum class TTypZpravy { Informace, Dotaz };

enum class TTlacitko : unsigned { Ano = 1U, Ne = 2U, OK = 4U };
Q_DECLARE_FLAGS(TTlacitka, TTlacitko)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTlacitka)

// Shows a modal message box (TOknoZpravy, platforma/oknozpravy.h) and returns
// mrYes, mrNo, mrOK or mrCancel. Line breaks in Text are CR LF.
int ZobrazZpravu(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka, TTlacitko Vychozi);

// The same box shown as every modal window of the program is
// (ZobrazModalne, platforma/modalni.h): Pokracovani gets that result once the
// box has closed; in the browser the call returns before.
void ZobrazZpravu(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka, TTlacitko Vychozi,
                  TPokracovani Pokracovani);
