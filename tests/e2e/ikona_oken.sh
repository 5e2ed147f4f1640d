#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The real program under its own X server: every window it shows carries the
# queen as its _NET_WM_ICON, 48, 32 and 16 pixels as in res/: the settings
# warning before any main window, the main window, the About box, the
# settings dialog and the colour picker over it.
set -euo pipefail
source "$(dirname "$0")/spolecne.sh"
APP=$(realpath "$1")
VELIKOSTI="48 32 16"

# The icon of window $1 as the warning's is, the queen; $2 names it.
stejna_ikona() {
    e2e_icon "$1" "$E2E_TMP/ikona-$2.txt"
    e2e_check_queen_icon "$E2E_TMP/ikona-$2.txt" "$VELIKOSTI" "$2"
    cmp -s "$E2E_TMP/ikona-$2.txt" "$E2E_TMP/ikona-upozorneni.txt" ||
        e2e_fail_app "$2: not the icon of the settings warning"
}

e2e_start
e2e_run_app "$E2E_TMP/prace" env LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE= "$APP"
e2e_wait_warning
e2e_icon "$E2E_WARNING" "$E2E_TMP/ikona-upozorneni.txt"
e2e_check_queen_icon "$E2E_TMP/ikona-upozorneni.txt" "$VELIKOSTI" "the settings warning"
import -window root "$E2E_TMP/upozorneni.png"
[ -z "${RAVELKA_SNIMKY:-}" ] || { mkdir -p "$RAVELKA_SNIMKY" && cp "$E2E_TMP/upozorneni.png" "$RAVELKA_SNIMKY/linux-upozorneni.png"; }
e2e_press "$E2E_WARNING" Return
e2e_wait_main ""
stejna_ikona "$E2E_MAIN" "the main window"
echo "ok: the settings warning and the main window carry the queen"

# "Nápověda" → "O programu..."
e2e_menu Right Right Down Return
box=$(e2e_wait_window "O programu") || e2e_fail_app "no About box"
e2e_wait_idle
stejna_ikona "$box" "the About box"
e2e_press "$box" Return
e2e_wait_gone "O programu" || e2e_fail_app "the About box stayed open"

# "Nastavení" → "Upravit...", "Barvy", the queen colour's "Změnit".
e2e_menu Right Down Return
dialog=$(e2e_wait_window Nastavení) || e2e_fail_app "no settings dialog"
e2e_wait_idle
stejna_ikona "$dialog" "the settings dialog"
e2e_click "$dialog" 80 12
e2e_click "$dialog" 287 76
vyber=$(e2e_wait_window "Zvolte barvu dam") || e2e_fail_app "no colour picker"
e2e_wait_idle
stejna_ikona "$vyber" "the colour picker"
e2e_press "$vyber" Escape
e2e_wait_gone "Zvolte barvu dam" || e2e_fail_app "the colour picker stayed open"
# "Storno"
e2e_click "$dialog" 367 166
e2e_wait_gone Nastavení || e2e_fail_app "the settings dialog stayed open"
echo "ok: the About box, the settings dialog and the colour picker carry it too"
e2e_quit
