#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# nastaveni_prvni_spusteni.sh <program>
# The real program under its own X server: the first run in an empty directory
# warns before any main window is mapped and leaves the default damy.conf at
# exit; the second run starts without a warning; other working directories get,
# and use, their own file.
set -euo pipefail

program=$(realpath "$1")
prace=$(mktemp -d "${TMPDIR:-/tmp}/ravelka-e2e.XXXXXX")
xvfb_pid=""
program_pid=""
VYCHOZI=06000000ff00000000000000

uklid() {
    if [[ -n $program_pid ]]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$prace"
}
trap uklid EXIT

selhani() {
    echo "FAIL: $*" >&2
    if [[ -s $prace/program.log ]]; then
        echo "--- program output:" >&2
        cat "$prace/program.log" >&2
    fi
    exit 1
}

bajty() { od -An -tx1 -v "$1" | tr -d ' \n'; }

# The id of one visible window whose title matches, or nothing.
okno() { xdotool search --onlyvisible --limit 1 --name "$1" 2>/dev/null | head -n1 || true; }

bezi() { [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; }

# Waits for a window; the program must not end meanwhile.
cekej_na_okno() {
    local id
    for ((i = 0; i < 300; i++)); do
        id=$(okno "$1")
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        bezi || selhani "the program ended while waiting for a window '$1'"
        sleep 0.1
    done
    selhani "no window '$1' within 30 s"
}

# One key to one window, by id: a title can match a menu popup as well.
stiskni() {
    timeout 10 xdotool windowfocus --sync "$1" || selhani "cannot focus window $1"
    xdotool key --clearmodifiers "$2"
    xdotool keyup "$2" 2>/dev/null || true
}

spust() {
    env -C "$1" HOME="$prace/home" "$program" >"$prace/program.log" 2>&1 &
    program_pid=$!
}

# "Konec" from the "Úloha" menu, then Yes to the close question.
ukonci() {
    local hlavni=$1 dotaz=""
    for ((pokus = 0; pokus < 5; pokus++)); do
        timeout 10 xdotool windowfocus --sync "$hlavni" || selhani "cannot focus the main window"
        xdotool mousemove --window "$hlavni" 20 10 click 1
        sleep 0.5
        # The last item of the menu, "Konec".
        xdotool key Up
        xdotool key Return
        for ((i = 0; i < 50; i++)); do
            dotaz=$(okno '^Dotaz$')
            [[ -n $dotaz ]] && break
            sleep 0.1
        done
        [[ -n $dotaz ]] && break
        # The menu did not open or lost its item: close what is open, again.
        xdotool key Escape
        sleep 0.2
    done
    [[ -n $dotaz ]] || selhani "the close question did not appear"
    stiskni "$dotaz" Return
    for ((i = 0; i < 300; i++)); do
        bezi || break
        sleep 0.1
    done
    bezi && selhani "the program did not end after the close question"
    local kod=0
    wait "$program_pid" || kod=$?
    program_pid=""
    [[ $kod -eq 0 ]] || selhani "the program ended with exit code $kod"
}

# A run that must warn before any main window: returns once the main window is up.
beh_s_upozornenim() {
    spust "$1"
    local upozorneni=""
    for ((i = 0; i < 300; i++)); do
        [[ -z $(okno '^Ravelka$') ]] || selhani "a main window was mapped before the settings warning"
        bezi || selhani "the program ended before the settings warning"
        upozorneni=$(okno '^Upozorn')
        [[ -n $upozorneni ]] && break
        sleep 0.1
    done
    [[ -n $upozorneni ]] || selhani "no settings warning within 30 s"
    # The warning stays up as long as it is not answered; still no main window.
    sleep 1
    [[ -z $(okno '^Ravelka$') ]] || selhani "a main window was mapped while the settings warning was open"
    stiskni "$upozorneni" Return
    HLAVNI=$(cekej_na_okno '^Ravelka$')
    [[ -z $(okno '^Upozorn') ]] || selhani "the settings warning is still open next to the main window"
}

# A run that must not warn at all.
beh_bez_upozorneni() {
    spust "$1"
    for ((i = 0; i < 300; i++)); do
        [[ -z $(okno '^Upozorn') ]] || selhani "a settings warning in $1"
        [[ -n $(okno '^Ravelka$') ]] && break
        bezi || selhani "the program ended before its main window"
        sleep 0.1
    done
    HLAVNI=$(cekej_na_okno '^Ravelka$')
    sleep 1
    [[ -z $(okno '^Upozorn') ]] || selhani "a settings warning next to the main window in $1"
}

mkdir -p "$prace/home" "$prace/prvni" "$prace/jiny" "$prace/vlastni"

# An X server of our own, on a display number it picks itself.
: >"$prace/displej"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$prace/displej" 2>"$prace/xvfb.log" &
xvfb_pid=$!
displej=""
for ((i = 0; i < 100; i++)); do
    read -r displej <"$prace/displej" 2>/dev/null && break
    sleep 0.1
done
[[ -n $displej ]] || selhani "Xvfb did not start: $(cat "$prace/xvfb.log")"
export DISPLAY=":$displej"

echo "first run in an empty directory"
beh_s_upozornenim "$prace/prvni"
[[ ! -e $prace/prvni/damy.conf ]] || selhani "damy.conf exists while the program runs"
ukonci "$HLAVNI"
[[ -f $prace/prvni/damy.conf ]] || selhani "no damy.conf after the first run"
[[ $(bajty "$prace/prvni/damy.conf") == "$VYCHOZI" ]] ||
    selhani "damy.conf after the first run: $(bajty "$prace/prvni/damy.conf")"

echo "second run in the same directory"
beh_bez_upozorneni "$prace/prvni"
ukonci "$HLAVNI"
[[ $(bajty "$prace/prvni/damy.conf") == "$VYCHOZI" ]] ||
    selhani "damy.conf after the second run: $(bajty "$prace/prvni/damy.conf")"

echo "run in another empty directory"
beh_s_upozornenim "$prace/jiny"
ukonci "$HLAVNI"
[[ $(bajty "$prace/jiny/damy.conf") == "$VYCHOZI" ]] ||
    selhani "damy.conf in the other directory: $(bajty "$prace/jiny/damy.conf")"

echo "run in a directory with its own settings"
# 8 queens, blue queens, grey lines: saved back as they were read.
printf '\x08\x00\x00\x00\x00\x00\xff\x00\x80\x80\x80\x00' >"$prace/vlastni/damy.conf"
beh_bez_upozorneni "$prace/vlastni"
ukonci "$HLAVNI"
[[ $(bajty "$prace/vlastni/damy.conf") == 080000000000ff0080808000 ]] ||
    selhani "damy.conf with own settings: $(bajty "$prace/vlastni/damy.conf")"
[[ $(bajty "$prace/prvni/damy.conf") == "$VYCHOZI" ]] || selhani "the first directory's file changed"

echo "PASS"
