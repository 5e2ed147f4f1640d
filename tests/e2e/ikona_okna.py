#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
"""A window's _NET_WM_ICON, as `xprop -notype 32c _NET_WM_ICON` prints it.

  ikona_okna.py velikosti XPROP        the sizes, "WxH" each, in order
  ikona_okna.py porovnej XPROP N RGBA  the N x N image against the raw RGBA
                                       bytes of a PNG (convert x.png rgba:-):
                                       prints the largest difference of a
                                       channel, fails when the size is missing
"""
import sys
import warnings

# Strict, as the shell scripts are: a warning fails the check as an error does.
warnings.simplefilter("error")


def obrazky(cesta):
    with open(cesta, encoding="ascii") as soubor:
        text = soubor.read()
    if "=" not in text:
        return []
    cisla = [int(c) for c in text.split("=", 1)[1].replace(",", " ").split()]
    vysledek = []
    i = 0
    while i + 2 <= len(cisla):
        sirka, vyska = cisla[i], cisla[i + 1]
        data = cisla[i + 2:i + 2 + sirka * vyska]
        if sirka <= 0 or vyska <= 0 or len(data) != sirka * vyska:
            raise SystemExit(f"{cesta}: a broken icon at {i}")
        vysledek.append((sirka, vyska, data))
        i += 2 + sirka * vyska
    return vysledek


def main():
    prikaz, cesta = sys.argv[1], sys.argv[2]
    ikony = obrazky(cesta)
    if prikaz == "velikosti":
        print(" ".join(f"{s}x{v}" for s, v, _ in ikony))
        return
    velikost = int(sys.argv[3])
    with open(sys.argv[4], "rb") as soubor:
        rgba = soubor.read()
    for sirka, vyska, data in ikony:
        if (sirka, vyska) != (velikost, velikost):
            continue
        if len(rgba) != 4 * sirka * vyska:
            raise SystemExit(f"{sys.argv[4]}: not {sirka}x{vyska} RGBA")
        rozdil = 0
        for k, argb in enumerate(data):
            a, r, g, b = argb >> 24 & 255, argb >> 16 & 255, argb >> 8 & 255, argb & 255
            r2, g2, b2, a2 = rgba[4 * k:4 * k + 4]
            rozdil = max(rozdil, abs(a - a2))
            # The colour of a (nearly) transparent pixel says nothing.
            if min(a, a2) >= 32:
                rozdil = max(rozdil, abs(r - r2), abs(g - g2), abs(b - b2))
        print(rozdil)
        return
    raise SystemExit(f"{cesta}: no {velikost}x{velikost} icon")


main()
