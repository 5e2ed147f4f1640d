#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The real program under its own X server: the main window appears, the New
# task and Next solution tool buttons draw the first 6-queens solution, and
# Konec answered with Escape ends the program with exit code 0.
set -euo pipefail
source "$(dirname "$0")/spolecne.sh"
APP=$(realpath "$1")

e2e_start
# A valid settings file with the defaults, so that no warning comes first.
printf '\x06\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00' >"$E2E_TMP/prace/damy.conf"
e2e_run_app "$E2E_TMP/prace" "$APP"
e2e_wait_main ano
e2e_geometry "$E2E_MAIN"

# The tool buttons, found by their icons' colours in the strip below the menu.
e2e_click_icon "$E2E_MAIN" cde4fa "New task"
e2e_click_icon "$E2E_MAIN" 34b046 "Next solution"
import -window root "$E2E_TMP/c.png"

# The board: 331 x 219 above the 23-pixel status bar.
e2e_check_first_solution "$E2E_TMP/c.png" "$WX" $((WY + WH - 23 - 219))

# Konec from the menu "Úloha": the last item, then Escape in the question.
e2e_menu Down Up Return
DOTAZ=$(e2e_wait_window Dotaz) || e2e_fail "no exit question"
e2e_press "$DOTAZ" Escape
e2e_wait_exit || e2e_fail "the program did not end"
[ "$E2E_RC" -eq 0 ] || e2e_fail "exit code $E2E_RC: $(cat "$E2E_TMP/app.log")"
echo "ok: first solution drawn, Escape in the exit question ended the program (exit 0)"
