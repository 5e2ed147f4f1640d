// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platforma/barva.h"

#include <cstdint>

// The three settings values, read by the window, the drawing, the worker and
// the settings dialog. Written only at start-up and when the dialog is accepted.
extern int32_t PocetDam;
extern TBarva BarvaDam;
extern TBarva BarvaCar;

inline constexpr int32_t VychoziPocetDam = 6;
inline constexpr TBarva VychoziBarvaDam = 0x0000FFU; // red
inline constexpr TBarva VychoziBarvaCar = 0x000000U; // black
inline constexpr int32_t NejmensiPocetDam = 4;
inline constexpr int32_t NejvetsiPocetDam = 15;

void ObnovVychozi();

// Start-up hook: loads the values from damy.conf in the current directory, or
// warns and falls back to the defaults. Runs once the application object
// exists and before any window does.
void InicializujNastaveni();
// Exit hook: saves the values to damy.conf in the current directory, warning
// when that fails. Runs after both windows have been destroyed.
void FinalizujNastaveni();
// Session-end hook: saves the values to damy.conf in the current directory
// now, the same way, but shows no box, for when no one may be left to close
// one (the session is ending, the page is going away). A failure is written to
// standard error, and the file keeps what it held. True when saved. May run
// at any time, also while the start-up warning is open.
bool UlozNastaveniTise();
// The values have just been changed (the dialog accepted, the defaults
// restored). Where the program may end without its exit, in the browser, they
// are saved at once; elsewhere nothing happens. A save that fails or that the
// browser refuses is told once a run, in a box shown without a loop of its
// own; the exit hook tells it again.
void ZmenaNastaveni();
