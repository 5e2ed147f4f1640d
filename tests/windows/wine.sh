#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
#   wine.sh start PREFIX   create the wine prefix once, start its wineserver
#   wine.sh stop PREFIX    stop that wineserver and everything in the prefix
#   wine.sh cekej PREFIX   wait until no desktop process is left in the prefix
#
# A persistent wineserver spares every test the seconds wine otherwise spends
# starting and, at the end, waiting for its background processes.
set -euo pipefail

prikaz=$1
export WINEPREFIX=$2 WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and a prompt would hang.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# A program that loads user32 without a display (wineboot, a test of the
# library with Qt) starts a desktop process (explorer.exe) without one, which
# stays a few seconds after its last user; a program with windows started
# meanwhile gets that desktop and no graphics driver. Waits until this prefix
# has none.
cekej_na_explorer() {
    local i p zbyva
    for i in $(seq 150); do
        zbyva=""
        for p in /proc/[0-9]*; do
            [[ $(tr '\0' ' ' 2>/dev/null <"$p/cmdline") == *explorer.exe* ]] || continue
            tr '\0' '\n' 2>/dev/null <"$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && zbyva=${p#/proc/}
        done
        [ -z "$zbyva" ] && return 0
        sleep 0.1
    done
    echo "the desktop process $zbyva of $WINEPREFIX did not end" >&2
    return 1
}

case $prikaz in
start)
    mkdir -p "$WINEPREFIX"
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    # What stays running must not hold the caller's output open: CTest waits
    # for it to close.
    log=$WINEPREFIX/../wine.log
    /usr/lib/wine/wineserver -p </dev/null >>"$log" 2>&1
    if [ ! -f "$WINEPREFIX/.hotovo" ]; then
        rm -rf "${WINEPREFIX:?}"/{drive_c,dosdevices,*.reg}
        /usr/lib/wine/wine64 wineboot --init </dev/null >>"$log" 2>&1 \
            || { cat "$log" >&2; exit 1; }
        touch "$WINEPREFIX/.hotovo"
    else
        # Wine's background processes (services, explorer) start here, with
        # this output, not in the first test with its own.
        /usr/lib/wine/wine64 wineboot </dev/null >>"$log" 2>&1 || { cat "$log" >&2; exit 1; }
    fi
    # Debian's wine does not load the fonts of fonts-wine from its data
    # directory, only from the prefix's Fonts: without Tahoma, the face behind
    # "MS Shell Dlg", Qt falls back to the first family it finds, a serif one.
    ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    cekej_na_explorer
    echo "wine prefix $WINEPREFIX ready, wineserver running"
    ;;
cekej)
    cekej_na_explorer
    ;;
stop)
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    /usr/lib/wine/wineserver -w 2>/dev/null || true
    echo "wineserver of $WINEPREFIX stopped"
    ;;
*)
    echo "usage: $0 start|stop|cekej PREFIX" >&2
    exit 2
    ;;
esac
