// SPDX-FileCopyrightText: 2026 Ravelka contributors
// SPDX-License-Identifier: MIT
#include "platforma/barva.h"

#include <QColor>
#include <QString>

#include <array>

namespace {

// Packed colours are converted to and from QColor by shifting bytes, and put into words by an
// exact match in a fixed table, with hexadecimal digits as the fallback.
struct TJmenoBarvy
{
    TBarva Barva;
    const char *Jmeno;
};

// Keys have blue in the high byte, so 0x000080 is dark red and 0x800000 dark blue.
constexpr std::array<TJmenoBarvy, 16> JmenaBarev = {{
    {0x000000, "černá"},       {0x000080, "tmavě červená"}, {0x008000, "zelená"},
    {0x008080, "olivová"},     {0x800000, "tmavě modrá"},   {0x800080, "fialová"},
    {0x808000, "modrozelená"}, {0x808080, "šedá"},          {0xC0C0C0, "světle šedá"},
    {0x0000FF, "červená"},     {0x00FF00, "jasně zelená"},  {0x00FFFF, "žlutá"},
    {0xFF0000, "modrá"},       {0xFF00FF, "purpurová"},     {0xFFFF00, "azurová"},
    {0xFFFFFF, "bílá"},
}};

} // namespace

QColor BarvaNaQColor(TBarva Barva)
{
    // Only the low 24 bits are a colour; the high byte is ignored.
    return QColor(int(Barva & 0xFFU), int((Barva >> 8U) & 0xFFU), int((Barva >> 16U) & 0xFFU));
}

TBarva QColorNaBarvu(const QColor &Barva)
{
    // Gives RGB components even for a colour held as HSV; alpha is dropped, so the result's high
    // byte is zero.
    const QColor Rgb = Barva.toRgb();
    return TBarva(Rgb.red()) | (TBarva(Rgb.green()) << 8U) | (TBarva(Rgb.blue()) << 16U);
}

QString BarvaSlovy(TBarva Barva)
{
    // Without the mask, 0xFF0000FF would miss the entry for 0x0000FF.
    const TBarva Rgb = Barva & 0xFFFFFFU;
    for (const TJmenoBarvy &Jmeno : JmenaBarev)
        if (Jmeno.Barva == Rgb)
            return QString::fromUtf8(Jmeno.Jmeno);
    // The digits come out in red, green, blue order: 0x563412 gives "#123456".
    return QLatin1Char('#') + BarvaNaQColor(Rgb).name().mid(1).toUpper();
}
