// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

class QColor;
class QString;

// Colour value laid out as 0x00BBGGRR: red in the low byte. The settings file
// stores it so, the picker and the drawing go through these two conversions.
using TBarva = uint32_t;

[[nodiscard]] QColor BarvaNaQColor(TBarva Barva);
[[nodiscard]] TBarva QColorNaBarvu(const QColor &Barva);

// The colour in words, for a screen reader: the Czech name of one of the
// sixteen basic colours (the picker's first custom slots), any other as its
// RGB in hexadecimal digits ("#123456"). The high byte is no part of it.
[[nodiscard]] QString BarvaSlovy(TBarva Barva);
