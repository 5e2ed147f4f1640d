// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QDialog;

// Result codes of a modal window, as the rest of the program tests them.
enum TModalniVysledek : int {
    mrOK = 1,
    mrCancel = 2,
    mrYes = 6,
    mrNo = 7,
};

// What follows a modal window: called once, with the window's result, after
// the window has closed.
using TPokracovani = std::function<void(int Vysledek)>;

// Shows Okno modally to the whole application and returns at once;
// Pokracovani, which may be empty, gets the window's result once the window
// has closed. Callers put all that follows the window into Pokracovani.
//
// No modal loop of its own runs meanwhile: the event loop that called goes on
// serving the rest of the program (the counts' reports and their result
// boxes, which open over this window). A page in the browser could not nest
// such loops anyway (asyncify suspends a single level), and so every
// platform shows its windows the same way.
void ZobrazModalne(QDialog &Okno, TPokracovani Pokracovani);
