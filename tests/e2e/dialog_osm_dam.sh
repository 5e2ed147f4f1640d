# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The real program under its own X server, driven with xdotool: "Upravit...",
# 8 on "Počet", a green queen colour picked (and added to the custom colours)
# on "Barvy", OK, "Nová úloha", "Najdi další řešení". The board must show 8 × 8
# cells with the first 8-queens solution; after exit damy.conf holds 8 and the
# colours, and the fresh home, configuration and working directories hold
# nothing else: Qt's QtProject.conf in particular is never written.
#
# Usage: dialog_osm_dam.sh <path to ravelka>
set -euo pipefail

PROGRAM=$(realpath "$1")
# The directories the program may see as the user's; their whole tree is checked.
KOREN=$(mktemp -d)
# Our own files: the display number, screenshots, the program's output.
POMOC=$(mktemp -d)
XVFB_PID=""
PROGRAM_PID=""

ukonci() {
    local kod=$?
    if [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
        kill "$PROGRAM_PID" 2>/dev/null || true
        wait "$PROGRAM_PID" 2>/dev/null || true
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ "$kod" -ne 0 ] && [ -f "$POMOC/program.log" ]; then
        echo "--- program output:"
        cat "$POMOC/program.log"
    fi
    [ -n "${RAVELKA_E2E_NECHAT:-}" ] && echo "kept: $KOREN $POMOC" || rm -rf "$KOREN" "$POMOC"
    exit "$kod"
}
trap ukonci EXIT

selhani() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls a command until it succeeds; the bound only keeps a broken run from hanging.
cekej() {
    local popis=$1
    shift
    for _ in $(seq 1 300); do
        if "$@"; then
            return 0
        fi
        sleep 0.1
    done
    selhani "timed out waiting for $popis"
}

okno() {
    xdotool search --onlyvisible --limit 1 --name "$1" 2>/dev/null | head -n 1
}

je_okno() {
    [ -n "$(okno "$1")" ]
}

neni_okno() {
    [ -z "$(okno "$1")" ]
}

# Keys with every modifier released before and after, so that no step leaves
# one held down for the next.
klavesy() {
    xdotool keyup Alt_L Control_L Shift_L 2>/dev/null || true
    xdotool key --delay 60 "$@"
    xdotool keyup Alt_L Control_L Shift_L 2>/dev/null || true
    sleep 0.2
}

# Clicks at a position inside a window, in its own coordinates.
klikni() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.2
}

# The main window has focus and its menu bar is entered with Alt alone (the
# menus have no accelerators); the menu then opens with Down.
nabidka() {
    local hlavni
    hlavni=$(okno '^Ravelka$')
    xdotool windowfocus --sync "$hlavni" 2>/dev/null || true
    klavesy Alt_L
    klavesy "$@"
}

mkdir -p "$KOREN/home" "$KOREN/config" "$KOREN/beh" "$KOREN/prace"
chmod 700 "$KOREN/beh"

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$POMOC/displej" >/dev/null 2>&1 &
XVFB_PID=$!
cekej "Xvfb" test -s "$POMOC/displej"
export DISPLAY=":$(head -n 1 "$POMOC/displej")"

# Qt's own texts in English, for the picker's mnemonics (Alt+H, Alt+A).
(
    cd "$KOREN/prace"
    exec env HOME="$KOREN/home" XDG_CONFIG_HOME="$KOREN/config" XDG_RUNTIME_DIR="$KOREN/beh" \
        LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=xcb \
        "$PROGRAM" >"$POMOC/program.log" 2>&1
) &
PROGRAM_PID=$!

# The first run in an empty directory may warn that there are no settings yet.
cekej "main window" bash -c "xdotool search --onlyvisible --name '^(Ravelka|Upozornění)$' >/dev/null 2>&1"
if je_okno '^Upozornění$'; then
    klavesy Return
    cekej "main window after the warning" je_okno '^Ravelka$'
fi

# "Nastavení" → "Upravit..."
nabidka Right Down Return
cekej "settings dialog" je_okno '^Nastavení$'
DIALOG=$(okno '^Nastavení$')
eval "$(xdotool getwindowgeometry --shell "$DIALOG")"
[ "$WIDTH" = 441 ] && [ "$HEIGHT" = 206 ] || selhani "dialog is ${WIDTH}x${HEIGHT}, not 441x206"

# Page "Počet" (the first tab), then 8 typed into the list.
klikni "$DIALOG" 20 12
import -window root "$POMOC/pocet.png"
klikni "$DIALOG" 188 64
klavesy 8

# Page "Barvy", the queen colour's "Změnit": green through the HTML field,
# added to the custom colours, confirmed with Enter.
klikni "$DIALOG" 80 12
klikni "$DIALOG" 287 76
cekej "colour picker" je_okno '^Zvolte barvu dam$'
klavesy alt+h ctrl+a
xdotool type --delay 60 '#00ff00'
klavesy alt+a
import -window root "$POMOC/vyber.png"
klavesy Return
cekej "colour picker to close" neni_okno '^Zvolte barvu dam$'

# OK: no default button, so it is clicked.
klikni "$DIALOG" 275 166
cekej "settings dialog to close" neni_okno '^Nastavení$'

# "Úloha" → "Nová úloha", then "Úloha" → "Najdi další řešení".
nabidka Down Return
nabidka Down Down Return

HLAVNI=$(okno '^Ravelka$')
eval "$(xdotool getwindowgeometry --shell "$HLAVNI")"
# Below the menu bar (the rest of the window's height) and the 26-pixel toolbar.
PANEL_X=$X
PANEL_Y=$((Y + HEIGHT - 268 + 26))

# Black pixels along one row or column of the panel, and the cells' green.
zkontroluj_desku() {
    import -window root "$POMOC/deska.png"
    convert "$POMOC/deska.png" -crop "331x219+$PANEL_X+$PANEL_Y" +repage "$POMOC/panel.png"
    convert "$POMOC/panel.png" txt:- | awk '
        NR > 1 {
            split($1, p, /[,:]/); x = p[1] + 0; y = p[2] + 0
            c = tolower($3)
            if (c == "#000000" && y == 3) sv = sv " " x
            if (c == "#000000" && x == 3 && y > 0) vo = vo " " y
            if (c == "#00ff00") { zel[int(y / 27) "," int(x / 41)]++ }
        }
        END {
            print "svisle" sv
            print "vodorovne" vo
            for (k in zel) print "zelena " k " " zel[k]
        }' >"$POMOC/deska.txt"
    grep -qx 'svisle 41 82 123 164 205 246 287' "$POMOC/deska.txt" || return 1
    grep -qx 'vodorovne 27 54 81 108 135 162 189' "$POMOC/deska.txt" || return 1
    # The first solution, entry k drawn in band k, its value the column.
    local reseni=(0 4 7 5 2 6 1 3) k c pocet
    for k in 0 1 2 3 4 5 6 7; do
        for c in 0 1 2 3 4 5 6 7; do
            pocet=$(awk -v b="$k,$c" '$1 == "zelena" && $2 == b { print $3 }' "$POMOC/deska.txt")
            if [ "$c" = "${reseni[$k]}" ]; then
                [ "${pocet:-0}" -gt 40 ] || return 1
            else
                [ -z "$pocet" ] || return 1
            fi
        done
    done
}
DESKA=""
for _ in $(seq 1 50); do
    if zkontroluj_desku; then
        DESKA=ok
        break
    fi
    sleep 0.2
done
if [ -z "$DESKA" ]; then
    cat "$POMOC/deska.txt" >&2
    selhani "the board is not 8 x 8 with the first solution in green"
fi

# "Úloha" → "Konec" (the last item), answered Yes with Enter.
nabidka Down Up Return
cekej "exit question" je_okno '^Dotaz$'
klavesy Return
for _ in $(seq 1 300); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$PROGRAM_PID" 2>/dev/null && selhani "the program did not end"
wait "$PROGRAM_PID" || selhani "the program ended with $?"
PROGRAM_PID=""

# 8 queens, green queens (0x0000FF00), black lines, little-endian.
[ -f "$KOREN/prace/damy.conf" ] || selhani "no damy.conf in the working directory"
OBSAH=$(od -An -v -tx1 "$KOREN/prace/damy.conf" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
[ "$OBSAH" = "08 00 00 00 00 ff 00 00 00 00 00 00" ] || selhani "damy.conf holds: $OBSAH"

STROM=$(cd "$KOREN" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$STROM" = "./beh ./config ./home ./prace ./prace/damy.conf " ] || selhani "files left behind: $STROM"
echo "PASS"
