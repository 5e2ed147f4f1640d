// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "platforma/barva.h"

#include <cstdint>

// The three settings values, read by the window, the drawing, the worker and
// the settings dialog. Written by the load at start-up and otherwise only
// through PouzijNastaveni and ObnovVychozi.
extern int32_t PocetDam;
extern TBarva BarvaDam;
extern TBarva BarvaCar;

// The three values together, as the settings dialog gives them.
struct TNastaveni
{
    int32_t PocetDam;
    TBarva BarvaDam;
    TBarva BarvaCar;
};

inline constexpr int32_t VychoziPocetDam = 6;
inline constexpr TBarva VychoziBarvaDam = 0x0000FFU; // red
inline constexpr TBarva VychoziBarvaCar = 0x000000U; // black
inline constexpr TNastaveni VychoziNastaveni{VychoziPocetDam, VychoziBarvaDam, VychoziBarvaCar};
inline constexpr int32_t NejmensiPocetDam = 4;
inline constexpr int32_t NejvetsiPocetDam = 15;

// Puts Nove in force (the settings dialog accepted). Where the program may
// end without its exit hook, in the browser, the values are also saved at
// once, as that hook saves them; elsewhere they are saved at exit only. A
// save at a change that fails, or that the browser refuses later, is warned
// of once a run; the exit hook warns again.
void PouzijNastaveni(const TNastaveni &Nove);
// Puts the defaults in force, as PouzijNastaveni does.
void ObnovVychozi();

// Start-up hook: loads the values from damy.conf in the current directory, or
// warns and falls back to the defaults (ObnovVychozi). Runs once the
// application object exists and before any window does; its warnings wait
// for the user in loops of their own (ZobrazZpravuMimoSmycku).
void InicializujNastaveni();
// Exit hook: saves the values to damy.conf in the current directory, warning
// when that fails or, in the browser, when IndexedDB refuses them. Runs after both windows have been destroyed and the event
// loop has ended, so its warning waits as the start-up hook's do.
void FinalizujNastaveni();
// Session-end hook: saves the values to damy.conf in the current directory
// now, the same way, but shows no box, for when no one may be left to close
// one (the session is ending, the page is going away). A failure is written to
// standard error, and the file keeps what it held. True when saved. May run
// at any time, also while the start-up warning is open.
bool UlozNastaveniTise();
