// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platforma/modalni.h"

#include <QFlags>
#include <QString>

enum class TTypZpravy { Informace, Dotaz };

enum class TTlacitko : unsigned { Ano = 1U, Ne = 2U, OK = 4U };
Q_DECLARE_FLAGS(TTlacitka, TTlacitko)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTlacitka)

// Shows a modal message box (TOknoZpravy, platforma/oknozpravy.h) as every
// modal window of the program is shown (ZobrazModalne, platforma/modalni.h):
// the call returns at once, and Pokracovani, which may be empty, gets mrYes,
// mrNo, mrOK or mrCancel once the box has closed. Line breaks in Text are
// CR LF.
void ZobrazZpravu(const QString &Titulek, const QString &Text, TTypZpravy Typ, TTlacitka Tlacitka, TTlacitko Vychozi,
                  TPokracovani Pokracovani);

// The same box for where no event loop runs: the settings warnings before the
// main loop starts and after it has ended. Runs a loop of its own until the
// box has closed and returns its result. In the browser asyncify suspends
// that loop's one level while the page goes on.
[[nodiscard]] int ZobrazZpravuMimoSmycku(const QString &Titulek, const QString &Text, TTypZpravy Typ,
                                         TTlacitka Tlacitka, TTlacitko Vychozi);
