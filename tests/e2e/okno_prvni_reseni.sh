#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The real program under its own X server: the main window appears, the New
# task and Next solution tool buttons draw the first 6-queens solution, and
# Konec answered with Escape ends the program with exit code 0.
source "$(dirname "$0")/spolecne.sh"
APP=$(realpath "$1")

e2e_start
# A valid settings file with the defaults, so that no warning comes first.
printf '\x06\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00' >"$E2E_TMP/prace/damy.conf"
e2e_run_app "$E2E_TMP/prace" "$APP"
OKNO=$(e2e_wait_window Ravelka) || e2e_fail "no window titled Ravelka"
sleep 0.5
e2e_geometry "$OKNO"

# The tool buttons, found by their icons' colours in the strip below the menu.
import -window root "$E2E_TMP/a.png"
PAS="${WW}x60+${WX}+${WY}"
read -r NX NY <<<"$(e2e_find_colour "$E2E_TMP/a.png" cde4fa "$PAS")" || true
[ -n "${NX:-}" ] || e2e_fail "New task button not found"
e2e_click $((NX + 3)) $((NY + 3))
sleep 0.3
import -window root "$E2E_TMP/b.png"
read -r DX DY <<<"$(e2e_find_colour "$E2E_TMP/b.png" 34b046 "$PAS")" || true
[ -n "${DX:-}" ] || e2e_fail "Next solution button not found (still disabled?)"
e2e_click $((DX + 2)) $((DY + 2))
sleep 0.5
import -window root "$E2E_TMP/c.png"

# The board: 331 x 219 above the 23-pixel status bar.
e2e_check_first_solution "$E2E_TMP/c.png" "$WX" $((WY + WH - 23 - 219))

# Konec from the menu "Úloha": the last item, then Escape in the question.
e2e_click $((WX + 20)) $((WY + 10))
sleep 0.3
xdotool key Up Return
xdotool keyup Up Return
e2e_wait_window Dotaz >/dev/null || e2e_fail "no exit question"
e2e_key Dotaz Escape
e2e_wait_exit || e2e_fail "the program did not end"
[ "$E2E_RC" -eq 0 ] || e2e_fail "exit code $E2E_RC: $(cat "$E2E_TMP/app.log")"
echo "ok: first solution drawn, Escape in the exit question ended the program (exit 0)"
