// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

class QColor;

// Colour value laid out as 0x00BBGGRR: red in the low byte. The settings file
// stores it so, the picker and the drawing go through these two conversions.
using TBarva = uint32_t;

[[nodiscard]] QColor BarvaNaQColor(TBarva Barva);
[[nodiscard]] TBarva QColorNaBarvu(const QColor &Barva);
