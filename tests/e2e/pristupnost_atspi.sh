#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The real program under its own X server with a real AT-SPI client (Debian's
# pyatspi), on a private session bus with its own accessibility bus and
# registry: see pristupnost_atspi.py. The program must then end with exit
# code 0.
set -euo pipefail
source "$(dirname "$0")/spolecne.sh"
APP=$(realpath "$1")
KLIENT="$(dirname "$(realpath "$0")")/pristupnost_atspi.py"

e2e_start
e2e_start_atspi
# 6 queens, red queens (0x0000FF) and lines of RGB #123456 (0x563412).
printf '\x06\x00\x00\x00\xff\x00\x00\x00\x12\x34\x56\x00' >"$E2E_TMP/prace/damy.conf"
# Qt's own button captions in English (Yes, OK), whatever the machine's locale.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 e2e_run_app "$E2E_TMP/prace" env LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE= "$APP"
e2e_wait_window Ravelka >/dev/null || e2e_fail "no window titled Ravelka: $(cat "$E2E_TMP/app.log")"

# What the client waits on to rest before it looks for what did not happen.
RAVELKA_KLID_PIDS="$E2E_APP_PID ${E2E_ATSPI_PIDS[*]}" /usr/bin/python3 "$KLIENT" &
KLIENT_PID=$!
e2e_own "$KLIENT_PID"
KLIENT_RC=0
wait "$KLIENT_PID" || KLIENT_RC=$?
if [ "$KLIENT_RC" -ne 0 ]; then
    /usr/bin/python3 "$KLIENT" --strom >&2 || true
    e2e_fail "the AT-SPI client failed ($KLIENT_RC)"
fi
e2e_wait_exit || e2e_fail "the program did not end after Konec"
[ "$E2E_RC" -eq 0 ] || e2e_fail "exit code $E2E_RC: $(cat "$E2E_TMP/app.log")"
echo "ok: the program ended with exit code 0"
