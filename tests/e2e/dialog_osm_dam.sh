#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The real program under its own X server, started in an empty directory with
# a fresh HOME: "Upravit...", 8 on "Počet", on "Barvy" a green queen colour
# picked and added to the custom colours, OK, "Nová úloha", "Najdi další
# řešení". The board shows 8 x 8 cells with the first 8-queens solution in
# green; after exit damy.conf holds 8 and the colours, and nothing else has
# been written below HOME, the configuration and data directories (Qt's
# QtProject.conf in particular), the working directory or the runtime
# directory. Caches go to a directory of their own, which is not checked.
set -euo pipefail
source "$(dirname "$0")/spolecne.sh"
APP=$(realpath "$1")

e2e_start
# Inside HOME, so that nothing written to either goes unseen.
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
# The machine's, not the program's: fontconfig writes its own cache here when
# the system font cache is older than the fonts and this user cannot refresh it.
export XDG_CACHE_HOME="$E2E_TMP/cache"
mkdir -p "$XDG_CACHE_HOME"
# Qt's own texts in English, for the picker's mnemonics (Alt+H, Alt+A).
e2e_run_app "$E2E_TMP/prace" env LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE= "$APP"

# An empty working directory may bring the warning that there are no
# settings; it is shown and closed before the main window exists.
e2e_until "$E2E_WAIT_S" e2e__window_found '^(Ravelka|Upozornění)$' || e2e_fail "no window titled Ravelka"
if UPOZORNENI=$(e2e_window '^Upozornění$') && [ -n "$UPOZORNENI" ]; then
    e2e_wait_idle
    e2e_press "$UPOZORNENI" Return
fi
e2e_wait_main ""

# "Nastavení" → "Upravit..."
e2e_menu Right Down Return
DIALOG=$(e2e_wait_window Nastavení) || e2e_fail "no settings dialog"
e2e_wait_idle
e2e_geometry "$DIALOG"
[ "$WW" = 441 ] && [ "$WH" = 206 ] || e2e_fail "the dialog is ${WW}x${WH}, not 441x206"

# The first tab, "Počet"; a click into the list, then 8 typed there.
e2e_click "$DIALOG" 20 12
e2e_click "$DIALOG" 188 64
e2e_type 8
import -window root "$E2E_TMP/pocet.png"

# The second tab, "Barvy", and the queen colour's "Změnit": green through the
# HTML field, added to the custom colours, confirmed with Enter.
e2e_click "$DIALOG" 80 12
e2e_click "$DIALOG" 287 76
VYBER=$(e2e_wait_window "Zvolte barvu dam") || e2e_fail "no colour picker"
e2e_press "$VYBER" alt+h ctrl+a
xdotool type --delay 60 '#00ff00'
e2e_type alt+a
import -window root "$E2E_TMP/vyber.png"
e2e_type Return
e2e_wait_gone "Zvolte barvu dam" || e2e_fail "the colour picker stayed open"
import -window root "$E2E_TMP/barvy.png"

# OK has to be clicked: the dialog has no default button.
e2e_click "$DIALOG" 275 166
e2e_wait_gone Nastavení || e2e_fail "the settings dialog stayed open"

# "Úloha" → "Nová úloha", then "Úloha" → "Najdi další řešení".
e2e_menu Down Return
e2e_menu Down Down Return

# The board: 331 x 219 above the 23-pixel status bar, 8 cells of 41 x 27
# pixels each way. Black pixels along row 3 and column 3 are the grid lines;
# green ones are counted per cell (band, column).
e2e_geometry "$E2E_MAIN"
PANEL="331x219+$WX+$((WY + WH - 23 - 219))"
deska() {
    import -window root "$E2E_TMP/deska.png"
    convert "$E2E_TMP/deska.png" -crop "$PANEL" +repage -depth 8 txt:- | awk '
        NR > 1 {
            split($1, p, /[,:]/); x = p[1] + 0; y = p[2] + 0
            c = toupper($3)
            if (c == "#000000" && y == 3) svisle = svisle " " x
            if (c == "#000000" && x == 3 && y > 0) vodorovne = vodorovne " " y
            if (c == "#00FF00") zelene[int(y / 27) "," int(x / 41)]++
        }
        END {
            print "svisle" svisle
            print "vodorovne" vodorovne
            for (k in zelene) print "zelena", k, zelene[k]
        }' >"$E2E_TMP/deska.txt"
    grep -qx 'svisle 41 82 123 164 205 246 287' "$E2E_TMP/deska.txt" || return 1
    grep -qx 'vodorovne 27 54 81 108 135 162 189' "$E2E_TMP/deska.txt" || return 1
    # The first solution; entry k is drawn in band k, its value picks the column.
    local reseni=(0 4 7 5 2 6 1 3) k c pocet
    for k in 0 1 2 3 4 5 6 7; do
        for c in 0 1 2 3 4 5 6 7; do
            pocet=$(awk -v b="$k,$c" '$1 == "zelena" && $2 == b { print $3 }' "$E2E_TMP/deska.txt")
            if [ "$c" -eq "${reseni[$k]}" ]; then
                [ "${pocet:-0}" -gt 40 ] || return 1
            else
                [ -z "$pocet" ] || return 1
            fi
        done
    done
}
# The menu's walk has waited for the program to draw the solution.
deska || e2e_fail "the board is not 8 x 8 with the first solution in green: $(cat "$E2E_TMP/deska.txt")"

# "Úloha" → "Konec", the last item; Enter answers Yes.
e2e_quit

# 8 queens, green queens (0x0000FF00), black lines, each little-endian. Only
# a build with the settings file writes one: its name is then in the program.
if grep -qa 'damy\.conf' "$APP"; then
    [ -f "$E2E_TMP/prace/damy.conf" ] || e2e_fail "no damy.conf in the working directory"
    OBSAH=$(od -An -v -tx1 "$E2E_TMP/prace/damy.conf" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
    [ "$OBSAH" = "08 00 00 00 00 ff 00 00 00 00 00 00" ] || e2e_fail "damy.conf holds $OBSAH"
    OCEKAVANY_STROM="home prace prace/damy.conf run"
else
    echo "note: this build keeps no settings file; damy.conf not checked"
    OCEKAVANY_STROM="home prace run"
fi
STROM=$(cd "$E2E_TMP" && find home prace run | sort | tr '\n' ' ' | sed 's/ $//')
[ "$STROM" = "$OCEKAVANY_STROM" ] || e2e_fail "files written: $STROM"
echo "ok: 8 x 8 board with the first solution in green; no file written but damy.conf"
