// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QDialog;

// What follows a modal window: called once, with the window's result, after
// the window has closed.
using TPokracovani = std::function<void(int Vysledek)>;

// Shows Okno modally to the whole application and hands its result code to
// Pokracovani once it has closed; Pokracovani may be empty.
//
// On the desktop the window runs its own modal loop (exec()), and Pokracovani
// has run by the time the call returns. The browser owns the one event loop
// of the page and cannot suspend nested ones (asyncify suspends a single
// level), so there the call shows the window and returns at once, and
// Pokracovani runs from that loop when the window closes. Callers put all
// that follows the window into Pokracovani, so the two ways behave alike.
void ZobrazModalne(QDialog &Okno, TPokracovani Pokracovani);

// Whether modal windows run loops of their own: true on the desktop, false in
// the browser. Test seam: false makes the desktop build take the browser's way.
[[nodiscard]] bool VnoreneSmycky();
void NastavVnoreneSmycky(bool Vnorene);
