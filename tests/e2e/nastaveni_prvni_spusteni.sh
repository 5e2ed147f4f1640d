#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The real program under its own X server: the first run in an empty directory
# warns before any main window is mapped and leaves the default damy.conf at
# exit; the second run starts without a warning; other working directories get,
# and use, their own file.
source "$(dirname "$0")/spolecne.sh"
APP=$(realpath "$1")
VYCHOZI=06000000ff00000000000000

bajty() { od -An -tx1 -v "$1" | tr -d ' \n'; }

selhani() { e2e_fail "$*"$'\n'"--- program output:"$'\n'"$(cat "$E2E_TMP/app.log" 2>/dev/null)"; }

# The id of one visible window whose title matches, or nothing.
okno() { xdotool search --onlyvisible --limit 1 --name "$1" 2>/dev/null | head -n1 || true; }

bezi() { kill -0 "$E2E_APP_PID" 2>/dev/null; }

# One key to one window, by id: the main window's title is also the menu
# popup's.
stiskni() {
    timeout 10 xdotool windowfocus --sync "$1" || selhani "cannot focus window $1"
    xdotool key --clearmodifiers "$2"
    xdotool keyup "$2" 2>/dev/null || true
}

# Waits for the main window; the program must not end meanwhile. Given a
# non-empty argument, a settings warning on the way fails. Sets HLAVNI.
cekej_na_hlavni() {
    local bez_upozorneni=$1 i
    HLAVNI=""
    for i in $(seq 300); do
        [[ -z $bez_upozorneni || -z $(okno '^Upozorn') ]] || selhani "a settings warning"
        HLAVNI=$(okno '^Ravelka$')
        [[ -n $HLAVNI ]] && return 0
        bezi || selhani "the program ended before its main window"
        sleep 0.1
    done
    selhani "no main window within 30 s"
}

# A run that must warn before any main window; returns once the main window is up.
beh_s_upozornenim() {
    e2e_run_app "$1" "$APP"
    local upozorneni="" i
    for i in $(seq 300); do
        [[ -z $(okno '^Ravelka$') ]] || selhani "a main window was mapped before the settings warning"
        bezi || selhani "the program ended before the settings warning"
        upozorneni=$(okno '^Upozorn')
        [[ -n $upozorneni ]] && break
        sleep 0.1
    done
    [[ -n $upozorneni ]] || selhani "no settings warning within 30 s"
    # Until the warning is answered, still no main window.
    sleep 1
    [[ -z $(okno '^Ravelka$') ]] || selhani "a main window was mapped while the settings warning was open"
    stiskni "$upozorneni" Return
    cekej_na_hlavni ""
    [[ -z $(okno '^Upozorn') ]] || selhani "the settings warning is still open next to the main window"
}

# A run that must not warn at all.
beh_bez_upozorneni() {
    e2e_run_app "$1" "$APP"
    cekej_na_hlavni ano
    sleep 1
    [[ -z $(okno '^Upozorn') ]] || selhani "a settings warning next to the main window"
}

# "Konec" from the menu "Úloha", Yes to the close question, exit code 0.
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
        # The menu did not open in time: close whatever is open and again.
        xdotool key Escape
        sleep 0.2
    done
    [[ -n $dotaz ]] || selhani "the close question did not appear"
    stiskni "$dotaz" Return
    e2e_wait_exit || selhani "the program did not end after the close question"
    [[ $E2E_RC -eq 0 ]] || selhani "the program ended with exit code $E2E_RC"
}

e2e_start
PRVNI=$E2E_TMP/prace
JINY=$E2E_TMP/jiny
VLASTNI=$E2E_TMP/vlastni
mkdir -p "$JINY" "$VLASTNI"

beh_s_upozornenim "$PRVNI"
[[ ! -e $PRVNI/damy.conf ]] || selhani "damy.conf exists while the program runs"
ukonci
[[ -f $PRVNI/damy.conf ]] || selhani "no damy.conf after the first run"
[[ $(bajty "$PRVNI/damy.conf") == "$VYCHOZI" ]] || selhani "damy.conf after the first run: $(bajty "$PRVNI/damy.conf")"
echo "ok: first run warned before the main window and saved the defaults"

beh_bez_upozorneni "$PRVNI"
ukonci
[[ $(bajty "$PRVNI/damy.conf") == "$VYCHOZI" ]] || selhani "damy.conf after the second run: $(bajty "$PRVNI/damy.conf")"
echo "ok: second run without a warning"

beh_s_upozornenim "$JINY"
ukonci
[[ $(bajty "$JINY/damy.conf") == "$VYCHOZI" ]] || selhani "damy.conf in the other directory: $(bajty "$JINY/damy.conf")"
echo "ok: another empty directory warned and got its own file"

# 8 queens, blue queens, grey lines: saved back as they were read.
printf '\x08\x00\x00\x00\x00\x00\xff\x00\x80\x80\x80\x00' >"$VLASTNI/damy.conf"
beh_bez_upozorneni "$VLASTNI"
ukonci
[[ $(bajty "$VLASTNI/damy.conf") == 080000000000ff0080808000 ]] ||
    selhani "damy.conf with its own settings: $(bajty "$VLASTNI/damy.conf")"
[[ $(bajty "$PRVNI/damy.conf") == "$VYCHOZI" ]] || selhani "the first directory's file changed"
echo "ok: a directory with its own settings used them"
