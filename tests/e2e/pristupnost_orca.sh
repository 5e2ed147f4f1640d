#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The real program with the real screen reader: Orca speaking Czech into a
# file (orca_spolecne.sh). Driven as a blind user drives it: keys, plus a tool
# button pressed by mouse and one through its AT-SPI action. Each step prints
# what Orca said and checks it; every failure is listed at the end.
set -euo pipefail
source "$(dirname "$0")/spolecne.sh"
source "$(dirname "$0")/orca_spolecne.sh"
APP=$(realpath "$1")
KLIENT="$(dirname "$(realpath "$0")")/pristupnost_atspi.py"

orca_lock
e2e_start
e2e_start_atspi
orca_speech

# --- Keys and the mouse, as a user uses them; each waits until the program
# and Orca have done all it leads to.

# A tool button by its icon's colour.
ikona() { e2e_click_icon "$E2E_MAIN" "$@"; }

# --- Orca, then the program.

orca_start

# 6 queens, red queens, black lines.
printf '\x06\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00' >"$E2E_TMP/prace/damy.conf"
# Qt 6.4's AT-SPI bridge keeps a copy of each key event until the screen
# reader has answered for it, and drops unfreed one whose window is gone by
# then: Enter on a message box, destroyed as it closes, leaves 108 bytes of
# QtGui's behind. So no leak check for the program here (a sanitizer build);
# every other test has it.
BEZ_KONTROLY_UNIKU=()
[ -z "${ASAN_OPTIONS:-}" ] || BEZ_KONTROLY_UNIKU=(ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0")
e2e_run_app "$E2E_TMP/prace" "${CESKY[@]}" "${BEZ_KONTROLY_UNIKU[@]}" "$APP"
e2e_wait_main yes

PRAZDNA="Prázdná šachovnice 6 × 6"
RESENI=(
    "Řešení: v 1. řadě dáma ve 2. sloupci, ve 2. řadě dáma ve 4. sloupci, ve 3. řadě dáma v 6. sloupci, ve 4. řadě dáma v 1. sloupci, v 5. řadě dáma ve 3. sloupci, v 6. řadě dáma v 5. sloupci"
    "Řešení: v 1. řadě dáma ve 3. sloupci, ve 2. řadě dáma v 6. sloupci, ve 3. řadě dáma ve 2. sloupci, ve 4. řadě dáma v 5. sloupci, v 5. řadě dáma v 1. sloupci, v 6. řadě dáma ve 4. sloupci"
    "Řešení: v 1. řadě dáma ve 4. sloupci, ve 2. řadě dáma v 1. sloupci, ve 3. řadě dáma v 5. sloupci, ve 4. řadě dáma ve 2. sloupci, v 5. řadě dáma v 6. sloupci, v 6. řadě dáma ve 3. sloupci"
    "Řešení: v 1. řadě dáma v 5. sloupci, ve 2. řadě dáma ve 3. sloupci, ve 3. řadě dáma v 1. sloupci, ve 4. řadě dáma v 6. sloupci, v 5. řadě dáma ve 4. sloupci, v 6. řadě dáma ve 2. sloupci"
)

KROK="start"
zapis "$PRAZDNA"
rekne 1 "$PRAZDNA"
rekne 1 "Šachovnice"

# Tool buttons by mouse: the focus stays on the board. Their icons: the
# new-task sheet, the green triangle.
KROK="Nová úloha, tlačítko myší"
znacka
ikona cde4fa "Nová úloha"
zapis
nerekne "Šachovnice"

KROK="Najdi další řešení, tlačítko myší"
znacka
ikona 34b046 "Najdi další řešení"
zapis "${RESENI[0]}"
rekne 1 "${RESENI[0]}"

# Through the tool button's AT-SPI action, as Orca's own commands press it.
KROK="Najdi další řešení, akce AT-SPI"
znacka
/usr/bin/python3 "$KLIENT" --stiskni 43 "Najdi další řešení" || chyba "the AT-SPI press failed"
zapis "${RESENI[1]}"
rekne 1 "${RESENI[1]}"

# "Úloha" → "Najdi další řešení": Down opens the menu on its first item.
KROK="Najdi další řešení, nabídka z klávesnice"
znacka
e2e_menu Down Down Return
zapis "${RESENI[2]}"
rekne 1 "${RESENI[2]}"

KROK="Najdi další řešení, tlačítko myší"
znacka
ikona 34b046 "Najdi další řešení"
zapis "${RESENI[3]}"
rekne 1 "${RESENI[3]}"

# The fifth, from the keyboard: the message box, then Enter on its OK and
# the empty board. (A click would leave the main window's activation in
# flight while the box activates; Orca may then say the box's button alone.)
KROK="Další řešení neexistují, nabídka z klávesnice"
znacka
e2e_menu Down Down Return
zapis "OK tlačítko"
rekne_okno "Další řešení neexistují" "OK tlačítko"
nerekne "Prázdná šachovnice"
KROK="Enter na OK zprávy"
znacka
BOX=$(e2e_window '^Upozornění$')
[ -n "$BOX" ] || e2e_fail_app "no message box Upozornění"
e2e_press "$BOX" Return
zapis "$PRAZDNA"
rekne 1 "$PRAZDNA"
e2e_wait_gone "Upozornění" || chyba "the message box stayed open"

# A solution on the board, then the settings from the keyboard.
KROK="Nová úloha a řešení, tlačítka myší"
znacka
ikona cde4fa "Nová úloha"
ikona 34b046 "Najdi další řešení"
zapis "${RESENI[0]}"
rekne 1 "${RESENI[0]}"

KROK="Upravit..., nabídka z klávesnice"
znacka
e2e_menu Right Down Return
zapis "Nastavení"
DIALOG=$(e2e_window '^Nastavení$')
[ -n "$DIALOG" ] || e2e_fail_app "no dialog Nastavení"
rekne 1 "Barvy"

KROK="Tab na Změnit (dámy)"
znacka
e2e_type Tab
zapis "Změnit"
rekne 1 "Změnit barvu dam, nyní červená"
nerekne "vrstvený panel"

KROK="Tab na Změnit (čáry)"
znacka
e2e_type Tab
zapis "Změnit"
rekne 1 "Změnit barvu čar, nyní černá"

KROK="Shift+Tab dvakrát na záložky, Left na Počet"
znacka
e2e_type shift+Tab shift+Tab Left
zapis "Počet"
rekne 1 "Počet"

KROK="Tab na seznam"
znacka
e2e_type Tab
zapis "Určete počet dam"
nerekne "vrstvený panel"
od_znacky | grep -qx '6\.\? *' || chyba "the list's selected count 6 is not said"

KROK="Down Down v seznamu"
znacka
e2e_type Down Down
zapis "8"

KROK="Enter v seznamu"
znacka
e2e_type Return
zapis
[ -n "$(e2e_window '^Nastavení$')" ] || chyba "Enter in the list closed the dialog"

KROK="Tab na OK"
znacka
e2e_type Tab
zapis "OK"
rekne 1 "OK"

KROK="Enter na OK"
znacka
e2e_type Return
zapis "Prázdná šachovnice 8 × 8"
e2e_wait_gone "Nastavení" || chyba "Enter on OK did not close the dialog"
rekne 1 "Prázdná šachovnice 8 × 8"

# Konec, the question said, then answered Yes with Enter: exit code 0.
# It opens on its default button, Ano; Tab goes on to Ne, Shift+Tab back.
dotaz_reklo() {
    zapis "Opravdu chceš skončit?"
    rekne_okno "Opravdu chceš skončit?" "Ano tlačítko"
    rekne_slovo Dotaz
    rekne_slovo Ano
    KROK="Tab na Ne"
    znacka
    e2e_type Tab
    zapis "Ne"
    rekne_slovo Ne
    nerekne "Opravdu chceš skončit?"
    KROK="Shift+Tab na Ano"
    znacka
    e2e_type shift+Tab
    zapis "Ano"
    rekne_slovo Ano
}
KROK="Konec, nabídka z klávesnice"
znacka
e2e_quit dotaz_reklo
# The count chosen in the dialog was saved.
[ "$(e2e_bytes "$E2E_TMP/prace/damy.conf")" = 08000000ff00000000000000 ] \
    || e2e_fail "damy.conf holds $(e2e_bytes "$E2E_TMP/prace/damy.conf")"
orca_stop
orca_report
