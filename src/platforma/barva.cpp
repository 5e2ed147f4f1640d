// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/barva.h"

#include <QColor>

QColor BarvaNaQColor(TBarva Barva)
{
    // Only the low 24 bits are a colour; the high byte is ignored.
    return QColor(int(Barva & 0xFFU), int((Barva >> 8U) & 0xFFU), int((Barva >> 16U) & 0xFFU));
}

TBarva QColorNaBarvu(const QColor &Barva)
{
    const QColor Rgb = Barva.toRgb();
    return TBarva(Rgb.red()) | (TBarva(Rgb.green()) << 8U) | (TBarva(Rgb.blue()) << 16U);
}
