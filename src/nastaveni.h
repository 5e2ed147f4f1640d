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

// Start-up hook: gives the values their start-up values. Runs before any window exists.
void InicializujNastaveni();
// Exit hook: runs after both windows have been destroyed.
void FinalizujNastaveni();
