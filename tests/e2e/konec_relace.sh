#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The real program under its own X server and an X11 session manager of the
# test's own (spravce_relace, XSMP through Qt's session management), which
# ends the session as a desktop does at log-off: SaveYourself, then Die.
# After "Obnovit výchozí" no question or box appears, the program reports
# itself saved, damy.conf holds the defaults in force before Die, and the
# program ends with code 0 within seconds; a read-only damy.conf does not
# hold the end up and is left as it was. A log-off that is cancelled
# (ShutdownCancelled) leaves the program running with no box; its later exit
# asks as ever and, the file being read-only, warns as ever.
# Each run's session manager is ended before the next starts, and its socket
# lies in the test's own directory.
#   konec_relace.sh PROGRAM SESSION-MANAGER
set -euo pipefail
source "$(dirname "$0")/spolecne.sh"
APP=$(realpath "$1")
SPRAVCE=$(realpath "$2")
PLATNY=0900000056341200efcdab00
VYCHOZI=06000000ff00000000000000

# Waits for a line matching $1 from the session manager.
cekej_na() {
    e2e_until "$E2E_WAIT_S" e2e_has_line "$E2E_TMP/spravce.log" "$1" ||
        e2e_fail_app "the session manager did not report $1:"$'\n'"$(cat "$E2E_TMP/spravce.log")"
}

SPRAVCE_PID=""

spravce_bezi() { kill -0 "$SPRAVCE_PID" 2>/dev/null; }
spravce_skoncil() { ! spravce_bezi; }

# Whether the session manager listens; its end before that fails at once.
spravce_posloucha() {
    e2e_has_line "$E2E_TMP/spravce.log" '^SESSION_MANAGER=' && return 0
    spravce_bezi || e2e_fail "the session manager did not start: $(cat "$E2E_TMP/spravce.log")"
    return 1
}

# Ends the last run's session manager: with its input closed and its client
# gone it ends of itself, code 0, and removes its socket.
konec_spravce() {
    [[ -n $SPRAVCE_PID ]] || return 0
    exec 7>&-
    e2e_until "$E2E_WAIT_S" spravce_skoncil ||
        e2e_fail "the session manager did not end with its input closed:"$'\n'"$(cat "$E2E_TMP/spravce.log")"
    local rc=0
    wait "$SPRAVCE_PID" || rc=$?
    SPRAVCE_PID=""
    [[ $rc -eq 0 ]] || e2e_fail "the session manager ended with code $rc:"$'\n'"$(cat "$E2E_TMP/spravce.log")"
    [[ ! -e $E2E_TMP/spravce.ice ]] || e2e_fail "the session manager left its socket behind"
}

# The session manager, and the program from directory $1 as its client.
spust() {
    konec_spravce
    rm -f "$E2E_TMP/spravce.in"
    mkfifo "$E2E_TMP/spravce.in"
    # Emptied here, not only by the manager's redirection, which runs in the
    # background: the wait below must not find the last run's address.
    : >"$E2E_TMP/spravce.log"
    # The socket in the test's own directory: under /tmp/.ICE-unix the
    # manager's PID may name another user's stale socket it cannot replace.
    # Leaks not checked in it: libICE keeps what it allocated for the TCP
    # listeners it fails to make for a path, and the manager is the test's
    # tool, not the program.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
        "$SPRAVCE" "$E2E_TMP/spravce.ice" <"$E2E_TMP/spravce.in" >"$E2E_TMP/spravce.log" 2>&1 &
    SPRAVCE_PID=$!
    e2e_own "$SPRAVCE_PID"
    # Held open for writing, so that the manager's input stays open.
    exec 7>"$E2E_TMP/spravce.in"
    e2e_until "$E2E_WAIT_S" spravce_posloucha ||
        e2e_fail "the session manager did not start: $(cat "$E2E_TMP/spravce.log")"
    export "$(grep -m1 '^SESSION_MANAGER=' "$E2E_TMP/spravce.log")"
    e2e_run_app "$1" env QT_QPA_PLATFORM=xcb "$APP"
    cekej_na '^PRIHLASEN$'
}

# Whether the program has answered SaveYourself; no box may come meanwhile.
ulozeno_bez_boxu() {
    [[ -z $(e2e_window '^(Dotaz|Upozorn)') ]] || e2e_fail_app "a box at the session's end"
    e2e_has_line "$E2E_TMP/spravce.log" '^ULOZENO'
}

# Log-off: SaveYourself, Die; no box on the way, the program ended with 0.
konec_relace() {
    echo konec >&7
    e2e_until "$E2E_WAIT_S" ulozeno_bez_boxu || true
    grep -qx 'ULOZENO 1' "$E2E_TMP/spravce.log" ||
        e2e_fail_app "the program did not report itself saved:"$'\n'"$(cat "$E2E_TMP/spravce.log")"
    e2e_wait_exit || e2e_fail_app "the program outlived the session's end"
    [[ -z $(e2e_window '^(Dotaz|Upozorn)') ]] || e2e_fail_app "a box left open at the session's end"
    [[ $E2E_RC -eq 0 ]] || e2e_fail_app "the program ended with exit code $E2E_RC"
    exec 7>&-
}

e2e_start
prace=$E2E_TMP/prace
printf "$(sed 's/../\\x&/g' <<<"$PLATNY")" >"$prace/damy.conf"
spust "$prace"
e2e_wait_main ano
# "Nastavení" → "Obnovit výchozí"
e2e_menu Right Down Down Return
[[ $(e2e_bytes "$prace/damy.conf") == "$PLATNY" ]] || e2e_fail_app "damy.conf changed while the program runs"
konec_relace
[[ $(e2e_bytes "$prace/damy.conf") == "$VYCHOZI" ]] ||
    e2e_fail_app "damy.conf after the session's end: $(e2e_bytes "$prace/damy.conf"), not the defaults in force"
echo "ok: SaveYourself and Die after \"Obnovit výchozí\": no question, the defaults saved, exit code 0"

chmod a-w "$prace/damy.conf"
spust "$prace"
e2e_wait_warning
e2e_press "$E2E_WARNING" Return
e2e_wait_main ""
# The save fails, and the program says so to its session log only.
echo konec >&7
cekej_na '^ULOZENO'
e2e_wait_exit || e2e_fail_app "the program outlived the session's end"
[[ -z $(e2e_window '^(Dotaz|Upozorn)') ]] || e2e_fail_app "a box left open at the session's end"
[[ $E2E_RC -eq 0 ]] || e2e_fail_app "the program ended with exit code $E2E_RC"
[[ $(e2e_bytes "$prace/damy.conf") == "$VYCHOZI" && $(stat -c %a "$prace/damy.conf") == 444 ]] ||
    e2e_fail_app "the read-only damy.conf changed"
grep -q 'nepodařilo se uložit nastavení' "$E2E_TMP/app.log" ||
    e2e_fail_app "the failed save is not on standard error"
echo "ok: a read-only damy.conf did not hold the end up and was left as it was"

# Cancelled: the save at SaveYourself fails without a box, the program runs on.
spust "$prace"
e2e_wait_warning
e2e_press "$E2E_WARNING" Return
e2e_wait_main ""
echo zrus >&7
cekej_na '^ZRUSENO$'
# Once the program has done all the cancellation leads to.
e2e_wait_idle
e2e_app_running || e2e_fail_app "the program ended although the log-off was cancelled"
[[ -z $(e2e_window '^(Dotaz|Upozorn)') ]] || e2e_fail_app "a box after the cancelled log-off"
exec 7>&-
# Konec, Yes: the exit saves, fails and says so as after any run.
e2e_menu Down Up Return
otazka=$(e2e_wait_window Dotaz) || e2e_fail_app "no close question after the cancelled log-off"
e2e_press "$otazka" Return
# ASCII only: under a POSIX locale xdotool cannot match the title's "ě".
varovani=$(e2e_wait_window 'Upozorn.*') || e2e_fail_app "no warning that the save at exit failed"
e2e_press "$varovani" Return
e2e_wait_exit || e2e_fail_app "the program did not end after the exit warning"
[[ $E2E_RC -eq 0 ]] || e2e_fail_app "the program ended with exit code $E2E_RC"
[[ $(e2e_bytes "$prace/damy.conf") == "$VYCHOZI" ]] || e2e_fail_app "the read-only damy.conf changed"
konec_spravce
echo "ok: a cancelled log-off left the program running; its later exit asked and warned as ever"
