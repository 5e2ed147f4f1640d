#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# ravelka.exe under wine64 and its own X server, in Czech:
#   e2e_wine.sh start   from an empty directory the settings warning comes
#                       before the main window; New task and Next solution draw
#                       the first 6-queens solution in red; Konec and Yes end
#                       it with the 12 default bytes in damy.conf; a second
#                       start shows no warning
#   e2e_wine.sh barvy   a colour added to the picker's custom colours leaves
#                       nothing in the registry (HKCU\Software\QtProject)
#
# Needs RAVELKA_EXE and the wine environment (WINEPREFIX, ...) from CTest; with
# RAVELKA_SNIMKY set, the screenshots are copied there.
source "$(dirname "$0")/../e2e/spolecne.sh"
SCENAR=$1
EXE=${RAVELKA_EXE:?}
WINE=/usr/lib/wine/wine64
VYCHOZI=06000000ff00000000000000

bajty() { od -An -tx1 -v "$1" | tr -d ' \n'; }

selhani() { e2e_fail "$*"$'\n'"--- program output:"$'\n'"$(cat "$E2E_TMP/app.log" 2>/dev/null)"; }

okno() { xdotool search --onlyvisible --limit 1 --name "$1" 2>/dev/null | head -n1 || true; }

bezi() { kill -0 "$E2E_APP_PID" 2>/dev/null; }

# A screenshot of the whole screen, kept under RAVELKA_SNIMKY when it is set.
snimek() {
    import -window root "$E2E_TMP/$1.png"
    if [ -n "${RAVELKA_SNIMKY:-}" ]; then
        mkdir -p "$RAVELKA_SNIMKY"
        cp "$E2E_TMP/$1.png" "$RAVELKA_SNIMKY/win-$1.png"
    fi
}

stiskni() {
    timeout 10 xdotool windowfocus --sync "$1" || selhani "cannot focus window $1"
    xdotool key --clearmodifiers "$2"
    xdotool keyup "$2" 2>/dev/null || true
}

klikni() {
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1
    sleep 0.3
}

spust() {
    e2e_run_app "$1" env LANG="$2" LC_ALL="$2" "$WINE" "$EXE"
}

# The main window, without a settings warning on the way when $1 is set.
cekej_na_hlavni() {
    local bez_upozorneni=$1 i
    HLAVNI=""
    for i in $(seq 600); do
        [[ -z $bez_upozorneni || -z $(okno '^Upozorn') ]] || selhani "a settings warning"
        HLAVNI=$(okno '^Ravelka$')
        [[ -n $HLAVNI ]] && return 0
        bezi || selhani "the program ended before its main window"
        sleep 0.1
    done
    selhani "no main window within 60 s"
}

# "Konec" from the menu "Úloha", Yes in the question, exit code 0.
ukonci() {
    local dotaz="" pokus i
    for pokus in 1 2 3 4 5; do
        timeout 10 xdotool windowfocus --sync "$HLAVNI" || selhani "cannot focus the main window"
        xdotool mousemove --window "$HLAVNI" 20 10 click 1
        sleep 0.5
        # Up from no item is the last one, "Konec".
        xdotool key Up Return
        xdotool keyup Up Return
        for i in $(seq 50); do
            dotaz=$(okno '^Dotaz$')
            [[ -n $dotaz ]] && break
            sleep 0.1
        done
        [[ -n $dotaz ]] && break
        xdotool key Escape
        sleep 0.2
    done
    [[ -n $dotaz ]] || selhani "the close question did not appear"
    sleep 0.3
    snimek "${1:-dotaz}"
    # Yes is the default button.
    stiskni "$dotaz" Return
    e2e_wait_exit || selhani "the program did not end after the close question"
    [[ $E2E_RC -eq 0 ]] || selhani "the program ended with exit code $E2E_RC"
}

# The tool buttons, found by the colours of their icons below the menu.
klikni_na_ikonu() {
    local barva=$1 co=$2 x y
    e2e_geometry "$HLAVNI"
    import -window root "$E2E_TMP/pas.png"
    read -r x y <<<"$(e2e_find_colour "$E2E_TMP/pas.png" "$barva" "${WW}x60+${WX}+${WY}")" || true
    [ -n "${x:-}" ] || selhani "$co button not found"
    e2e_click $((x + 2)) $((y + 2))
    sleep 0.5
}

scenar_start() {
    local prace=$E2E_TMP/prace i upozorneni=""
    spust "$prace" cs_CZ.UTF-8
    for i in $(seq 600); do
        [[ -z $(okno '^Ravelka$') ]] || selhani "a main window was mapped before the settings warning"
        bezi || selhani "the program ended before the settings warning"
        upozorneni=$(okno '^Upozorn')
        [[ -n $upozorneni ]] && break
        sleep 0.1
    done
    [[ -n $upozorneni ]] || selhani "no settings warning within 60 s"
    sleep 1
    [[ -z $(okno '^Ravelka$') ]] || selhani "a main window was mapped while the settings warning was open"
    snimek upozorneni
    stiskni "$upozorneni" Return
    cekej_na_hlavni ""
    echo "ok: the settings warning came first, then the main window"

    klikni_na_ikonu cde4fa "New task"
    klikni_na_ikonu 34b046 "Next solution"
    sleep 0.5
    snimek reseni
    # The board's top is its first black grid line below the tool bar, in
    # the window's first cell; the cells are 55 x 36 as on Linux.
    e2e_geometry "$HLAVNI"
    local horni
    horni=$(convert "$E2E_TMP/reseni.png" -crop "1x${WH}+$((WX + 5))+$((WY + 30))" +repage -depth 8 txt:- |
        awk -F'[,: ]+' 'NR > 1 && toupper($0) ~ /#000000/ { print $2; exit }' || true)
    [ -n "$horni" ] || selhani "no grid on the board"
    local px=$WX py=$((WY + 30 + horni - 1)) k c x y barva
    local reseni=(1 3 5 0 2 4)
    for k in 0 1 2 3 4 5; do
        for c in 0 1 2 3 4 5; do
            x=$((px + 55 * c + 5))
            y=$((py + 36 * k + 18))
            barva=$(e2e_pixel "$E2E_TMP/reseni.png" "$x" "$y")
            if [ "$c" -eq "${reseni[$k]}" ]; then
                [ "$barva" = ff0000 ] || selhani "band $k: no red queen in cell $c (pixel $x,$y is $barva)"
            else
                [ "$barva" != ff0000 ] || selhani "band $k: a queen in cell $c"
            fi
        done
    done
    echo "ok: the first 6-queens solution drawn in red"

    [[ ! -e $prace/damy.conf ]] || selhani "damy.conf exists while the program runs"
    ukonci dotaz
    [[ -f $prace/damy.conf ]] || selhani "no damy.conf after the first run"
    [[ $(bajty "$prace/damy.conf") == "$VYCHOZI" ]] || selhani "damy.conf after the first run: $(bajty "$prace/damy.conf")"
    echo "ok: Konec, Yes: the program ended and saved the 12 default bytes"

    spust "$prace" cs_CZ.UTF-8
    cekej_na_hlavni ano
    sleep 1
    [[ -z $(okno '^Upozorn') ]] || selhani "a settings warning on the second start"
    snimek druhy_start
    ukonci dotaz2
    [[ $(bajty "$prace/damy.conf") == "$VYCHOZI" ]] || selhani "damy.conf after the second run: $(bajty "$prace/damy.conf")"
    echo "ok: the second start showed no warning"
}

# Whatever sits under HKCU\Software\QtProject, as wine's live registry has it;
# nothing when the key does not exist.
qtproject() {
    local vypis
    if vypis=$("$WINE" reg query 'HKCU\Software\QtProject' /s 2>&1); then
        echo "${vypis//$'\r'/}"
        [ -n "$vypis" ] || echo "(the key, empty)"
    fi
}

scenar_barvy() {
    local prace=$E2E_TMP/prace
    [[ -z $(qtproject) ]] ||
        selhani "HKCU\\Software\\QtProject exists before the run; remove the prefix $WINEPREFIX to start clean"
    printf '\x06\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00' >"$prace/damy.conf"
    spust "$prace" C.UTF-8
    cekej_na_hlavni ano
    sleep 0.5

    # "Nastavení" → "Upravit...": Alt enters the menu bar on its first menu.
    timeout 10 xdotool windowfocus --sync "$HLAVNI" || selhani "cannot focus the main window"
    xdotool key Alt_L
    sleep 0.3
    xdotool key Right Down Return
    local dialog="" vyber="" i
    for i in $(seq 100); do
        dialog=$(okno '^Nastaven')
        [[ -n $dialog ]] && break
        sleep 0.1
    done
    [[ -n $dialog ]] || selhani "no settings dialog"
    sleep 0.3
    # "Barvy", then the queen colour's "Změnit".
    klikni "$dialog" 80 12
    klikni "$dialog" 287 76
    for i in $(seq 100); do
        vyber=$(okno '^Zvolte barvu dam$')
        [[ -n $vyber ]] && break
        sleep 0.1
    done
    [[ -n $vyber ]] || selhani "no colour picker"
    sleep 0.3
    # Green in the HTML field, added to the custom colours (Alt+A), OK.
    timeout 10 xdotool windowfocus --sync "$vyber" || true
    xdotool key --delay 80 alt+h ctrl+a
    xdotool type --delay 60 '#00ff00'
    xdotool key --delay 80 alt+a
    xdotool keyup Alt_L Control_L 2>/dev/null || true
    sleep 0.3
    snimek vyber_barvy
    xdotool key Return
    for i in $(seq 100); do
        [[ -z $(okno '^Zvolte barvu dam$') ]] && break
        sleep 0.1
    done
    [[ -z $(okno '^Zvolte barvu dam$') ]] || selhani "the colour picker stayed open"
    # OK in the settings dialog.
    klikni "$dialog" 275 166
    for i in $(seq 100); do
        [[ -z $(okno '^Nastaven') ]] && break
        sleep 0.1
    done
    [[ -z $(okno '^Nastaven') ]] || selhani "the settings dialog stayed open"
    ukonci dotaz_barvy
    # The green queens were saved: the picking took effect.
    [[ $(bajty "$prace/damy.conf") == 0600000000ff000000000000 ]] ||
        selhani "damy.conf after picking green: $(bajty "$prace/damy.conf")"
    local zapsano
    zapsano=$(qtproject)
    [[ -z $zapsano ]] || selhani "written to the registry:"$'\n'"$zapsano"
    echo "ok: a custom colour added and picked; nothing under HKCU\\Software\\QtProject"
}

# No desktop without a display left in the prefix by a test before.
bash "$(dirname "$0")/wine.sh" cekej "${WINEPREFIX:?}"
e2e_start
case $SCENAR in
start) scenar_start ;;
barvy) scenar_barvy ;;
*) e2e_fail "unknown scenario $SCENAR" ;;
esac
