#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
#   wine.sh start PREFIX   create the wine prefix once, start its wineserver
#   wine.sh stop PREFIX    stop that wineserver and everything in the prefix
#
# A persistent wineserver spares every test the seconds wine otherwise spends
# starting and, at the end, waiting for its background processes.
set -euo pipefail

prikaz=$1
export WINEPREFIX=$2 WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and a prompt would hang.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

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
    echo "wine prefix $WINEPREFIX ready, wineserver running"
    ;;
stop)
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    /usr/lib/wine/wineserver -w 2>/dev/null || true
    echo "wineserver of $WINEPREFIX stopped"
    ;;
*)
    echo "usage: $0 start|stop PREFIX" >&2
    exit 2
    ;;
esac
