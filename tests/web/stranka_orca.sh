#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The page with the real screen reader: Orca (tests/e2e/orca_spolecne.sh)
# reading a chromium with a window under the test's own Xvfb, on the private
# AT-SPI bus, the page from its own server on the site folder, a first visit
# (ridic.py), its address typed into the browser's address bar as a user
# types it. The page is then driven through the DevTools protocol as the other
# web tests drive it; what Orca says at each step is printed and checked, as
# on the desktop: each box once, its title, text and focused button (the
# first visit's warning, the quit question with Ano as it opens and Ne after
# Tab), the board again once the warning is closed, each new solution once,
# and nothing called clickable. Every failure is listed at the end.
#
#   stranka_orca.sh BUILD-WEB
set -euo pipefail
WEB=$(dirname "$(realpath "$0")")
source "$WEB/../e2e/spolecne.sh"
source "$WEB/../e2e/orca_spolecne.sh"
SITE=$(realpath "$1")/site
[ -f "$SITE/index.html" ] || e2e_fail "no site folder $SITE (make web builds it)"
command -v chromium >/dev/null || e2e_fail "chromium is missing (make deps installs it)"

# The page in a browser needs longer than the program on the desktop.
E2E_WAIT_S=${E2E_WAIT_S:-60}
orca_lock 300
e2e_start
e2e_start_atspi
orca_speech
# Orca starts reading a page through as it loads, and while it does, the box
# that comes a moment later is said by its button alone, its title and text
# left out (Orca's debug log: "In SayAll", no ancestors). The browser only:
# the page is read through its focus from the first box on.
mkdir -p "$XDG_DATA_HOME/orca/app-settings"
echo '{"profiles": {"default": {"general": {"sayAllOnLoad": false}}}}' >"$XDG_DATA_HOME/orca/app-settings/Chromium.conf"
orca_start

# --- The page, through ridic.py: one command a line, one answer a line.

coproc RIDIC { exec "${CESKY[@]}" python3 "$WEB/ridic.py" "$SITE" 2>"$E2E_TMP/ridic.log"; }
e2e_own "$RIDIC_PID"
# Its answer to the last command, without the "ok".
ODPOVED=""
ridic__odpoved() {
    local radek
    IFS= read -r -t 300 radek <&"${RIDIC[0]}" || e2e_fail "the driver did not answer: $(tail -c 3000 "$E2E_TMP/ridic.log")"
    case $radek in
        ok\ *) ODPOVED=${radek#ok } ;;
        *) e2e_fail "$KROK: ${radek#chyba }"$'\n'"$(tail -c 3000 "$E2E_TMP/ridic.log")" ;;
    esac
}
# A command with its words; waits until the page and Orca rest after it.
stranka() {
    local radek
    printf -v radek '%s\t' "$@"
    printf '%s\n' "${radek%$'\t'}" >&"${RIDIC[1]}"
    ridic__odpoved
    e2e_wait_idle
}
KROK="start"
ridic__odpoved
ADRESA=$(python3 -c 'import json, sys; print(json.loads(sys.argv[1]))' "$ODPOVED")

# Prints the page's accessibility tree, as Orca is given it, after a step.
strom() {
    stranka strom
    echo "  the page's accessibility tree:"
    python3 -c 'import json, sys; print(json.loads(sys.argv[1]))' "$ODPOVED" | sed 's/^/    /'
}

# The page of 1280 × 800, as the other web tests have it. Each box is waited
# for by what Orca says, whichever part of the page it comes through.
MENU_ULOHA=(20 9)
POLOZKA_KONEC=(50 97)
TLACITKO_NOVA=(15 33)
TLACITKO_DALSI=(41 33)

RESENI_1="Řešení: v 1. řadě dáma ve 2. sloupci, ve 2. řadě dáma ve 4. sloupci, ve 3. řadě dáma v 6. sloupci, ve 4. řadě dáma v 1. sloupci, v 5. řadě dáma ve 3. sloupci, v 6. řadě dáma v 5. sloupci"
RESENI_2="Řešení: v 1. řadě dáma ve 3. sloupci, ve 2. řadě dáma v 6. sloupci, ve 3. řadě dáma ve 2. sloupci, ve 4. řadě dáma v 5. sloupci, v 5. řadě dáma v 1. sloupci, v 6. řadě dáma ve 4. sloupci"
PRAZDNA="Prázdná šachovnice 6 × 6"

# The browser's window has the input focus, as a user's has.
KROK="okno prohlížeče"
OKNO=$(e2e_wait_window '.*Chromium$') || e2e_fail "no chromium window"
e2e_focus "$OKNO"
e2e_wait_idle

# The address typed as a user types it: the page, not the address bar,
# then has the keyboard, and the box is read as its button takes it.
KROK="první návštěva"
znacka
timeout 10 xdotool key ctrl+l || e2e_fail "no Ctrl+L"
timeout 60 xdotool type --delay 20 "$ADRESA" || e2e_fail "the address was not typed"
timeout 10 xdotool key Return || e2e_fail "no Enter"
stranka spusteni
zapis "Nepodařilo se načíst nastavení"
strom
rekne 1 "Nepodařilo se načíst nastavení"
rekne 1 "použiji výchozí"
rekne 1 "Upozornění"
rekne_slovo OK

# The box closes and the focus is back on the board, which is said again.
KROK="Enter na OK"
znacka
stranka klavesa Enter
zapis "$PRAZDNA"
strom
rekne 1 "Šachovnice"
rekne 1 "$PRAZDNA"
nerekne "Nepodařilo se načíst nastavení"

KROK="Nová úloha"
znacka
stranka klik "${TLACITKO_NOVA[@]}"
zapis

KROK="Najdi další řešení"
znacka
stranka klik "${TLACITKO_DALSI[@]}"
zapis "$RESENI_1"
strom
rekne 1 "$RESENI_1"

KROK="Najdi další řešení podruhé"
znacka
stranka klik "${TLACITKO_DALSI[@]}"
zapis "$RESENI_2"
rekne 1 "$RESENI_2"
nerekne "$RESENI_1"

# The question opens on its default button, Ano; Tab goes on to Ne.
KROK="Konec, nabídka myší"
znacka
stranka klik "${MENU_ULOHA[@]}"
stranka klik "${POLOZKA_KONEC[@]}"
zapis "Opravdu chceš skončit?"
strom
rekne 1 "Opravdu chceš skončit?"
rekne 1 "Dotaz"
rekne_slovo Ano

KROK="Tab na Ne"
znacka
stranka klavesa Tab
zapis "Ne"
strom
rekne_slovo Ne
nerekne "Opravdu chceš skončit?"

# What is not said on the desktop: Qt's pointer on the canvas is no
# clickable ancestor of what a screen reader reads.
KROK="celkem"
ZNACKA=0
nerekne "kliknutelný"

orca_stop
orca_report
