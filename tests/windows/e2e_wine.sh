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
#                       (the settings warning and the main window carry the
#                       queen, 32 and 16 pixels, as wine gives it to X11)
#   e2e_wine.sh barvy   a colour added to the picker's custom colours leaves
#                       nothing in the registry (HKCU\Software\QtProject)
#   e2e_wine.sh relace  the session ends (wineboot --end-session): after
#                       "Obnovit výchozí", while the settings warning is open,
#                       and with a read-only damy.conf; no question or box,
#                       the program gone within seconds, damy.conf holding
#                       the values in force (the read-only one unchanged)
#   e2e_wine.sh zrusena another program cancels the log-off: the program
#                       answers the query at once without a question, saves,
#                       runs on, and its later exit asks and saves again
#
# Needs RAVELKA_EXE and the wine environment (WINEPREFIX, ...) from CTest; with
# RAVELKA_SNIMKY set, the screenshots are copied there.
set -euo pipefail
source "$(dirname "$0")/../e2e/spolecne.sh"
SCENAR=$1
EXE=${RAVELKA_EXE:?}
WINE=/usr/lib/wine/wine64
VYCHOZI=06000000ff00000000000000
# wine starts slower than the program on Linux.
E2E_WAIT_S=60

# A screenshot of the whole screen, kept under RAVELKA_SNIMKY when it is set.
snimek() {
    import -window root "$E2E_TMP/$1.png"
    if [ -n "${RAVELKA_SNIMKY:-}" ]; then
        mkdir -p "$RAVELKA_SNIMKY"
        cp "$E2E_TMP/$1.png" "$RAVELKA_SNIMKY/win-$1.png"
    fi
}

spust() {
    e2e_run_app "$1" env LANG="$2" LC_ALL="$2" "$WINE" "$EXE"
}

scenar_start() {
    local prace=$E2E_TMP/prace
    spust "$prace" cs_CZ.UTF-8
    e2e_wait_warning
    snimek upozorneni
    # Wine makes the X11 icon of the one Qt gives the window (WM_SETICON).
    e2e_icon "$E2E_WARNING" "$E2E_TMP/ikona-upozorneni.txt"
    e2e_check_queen_icon "$E2E_TMP/ikona-upozorneni.txt" "32 16" "the settings warning"
    e2e_press "$E2E_WARNING" Return
    e2e_wait_main ""
    echo "ok: the settings warning came first, then the main window"
    e2e_icon "$E2E_MAIN" "$E2E_TMP/ikona-okno.txt"
    e2e_check_queen_icon "$E2E_TMP/ikona-okno.txt" "32 16" "the main window"
    cmp -s "$E2E_TMP/ikona-okno.txt" "$E2E_TMP/ikona-upozorneni.txt" ||
        e2e_fail_app "the settings warning's icon is not the main window's"
    echo "ok: the warning and the main window carry the queen"

    e2e_click_icon "$E2E_MAIN" cde4fa "New task"
    e2e_click_icon "$E2E_MAIN" 34b046 "Next solution"
    snimek reseni
    # The board's top is its first black grid line below the tool bar, in
    # the window's first cell; the cells are 55 x 36 as on Linux.
    e2e_geometry "$E2E_MAIN"
    local horni
    horni=$(convert "$E2E_TMP/reseni.png" -crop "1x${WH}+$((WX + 5))+$((WY + 30))" +repage -depth 8 txt:- |
        awk -F'[,: ]+' 'NR > 1 && toupper($0) ~ /#000000/ { print $2; exit }' || true)
    [ -n "$horni" ] || e2e_fail_app "no grid on the board"
    e2e_check_first_solution "$E2E_TMP/reseni.png" "$WX" $((WY + 30 + horni - 1))
    echo "ok: the first 6-queens solution drawn in red"

    [[ ! -e $prace/damy.conf ]] || e2e_fail_app "damy.conf exists while the program runs"
    e2e_quit snimek dotaz
    [[ -f $prace/damy.conf ]] || e2e_fail_app "no damy.conf after the first run"
    [[ $(e2e_bytes "$prace/damy.conf") == "$VYCHOZI" ]] || e2e_fail_app "damy.conf after the first run: $(e2e_bytes "$prace/damy.conf")"
    echo "ok: Konec, Yes: the program ended and saved the 12 default bytes"

    spust "$prace" cs_CZ.UTF-8
    # No warning on the way, nor once the program rests with its window.
    e2e_wait_main ano
    snimek druhy_start
    e2e_quit snimek dotaz2
    [[ $(e2e_bytes "$prace/damy.conf") == "$VYCHOZI" ]] || e2e_fail_app "damy.conf after the second run: $(e2e_bytes "$prace/damy.conf")"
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
        e2e_fail_app "HKCU\\Software\\QtProject exists before the run; remove the prefix $WINEPREFIX to start clean"
    printf '\x06\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00' >"$prace/damy.conf"
    spust "$prace" C.UTF-8
    e2e_wait_main ano

    # "Nastavení" → "Upravit...".
    e2e_menu Right Down Return
    local dialog vyber
    dialog=$(e2e_wait_window Nastavení) || e2e_fail_app "no settings dialog"
    e2e_wait_idle
    # "Barvy", then the queen colour's "Změnit".
    e2e_click "$dialog" 80 12
    e2e_click "$dialog" 287 76
    vyber=$(e2e_wait_window "Zvolte barvu dam") || e2e_fail_app "no colour picker"
    # Green in the HTML field, added to the custom colours (Alt+A), OK.
    e2e_press "$vyber" alt+h ctrl+a
    xdotool type --delay 60 '#00ff00'
    e2e_type alt+a
    snimek vyber_barvy
    e2e_type Return
    e2e_wait_gone "Zvolte barvu dam" || e2e_fail_app "the colour picker stayed open"
    # OK in the settings dialog.
    e2e_click "$dialog" 275 166
    e2e_wait_gone Nastavení || e2e_fail_app "the settings dialog stayed open"
    e2e_quit snimek dotaz_barvy
    # The green queens were saved: the picking took effect.
    [[ $(e2e_bytes "$prace/damy.conf") == 0600000000ff000000000000 ]] ||
        e2e_fail_app "damy.conf after picking green: $(e2e_bytes "$prace/damy.conf")"
    local zapsano
    zapsano=$(qtproject)
    [[ -z $zapsano ]] || e2e_fail_app "written to the registry:"$'\n'"$zapsano"
    echo "ok: a custom colour added and picked; nothing under HKCU\\Software\\QtProject"
}

# wineboot --end-session, as Windows ends the session: WM_QUERYENDSESSION,
# then WM_ENDSESSION, to every window. Wine shows its "not responding" box
# for a program that has not answered in 5 s and waits for the user: the end
# must be over well before. The program must then be gone, with no question
# or box left.
konec_relace() {
    local zacatek ms
    zacatek=$(date +%s%N)
    timeout 30 "$WINE" wineboot --end-session >"$E2E_TMP/wineboot.log" 2>&1 ||
        e2e_fail_app "wineboot --end-session did not end: the program held the session's end up"
    ms=$((($(date +%s%N) - zacatek) / 1000000))
    ((ms < 4000)) || e2e_fail_app "wineboot --end-session took $ms ms"
    e2e_wait_exit || e2e_fail_app "the program outlived the session's end"
    [[ -z $(e2e_window '^(Dotaz|Upozorn)') ]] || e2e_fail_app "a box left open at the session's end"
    echo "the session ended in $ms ms, the program with exit code $E2E_RC"
}

scenar_relace() {
    local prace=$E2E_TMP/prace platny=0900000056341200efcdab00
    local obsah
    obsah=$(printf '%s' "$platny" | sed 's/../\\x&/g')

    # A setting changed in the run, "Nastavení" → "Obnovit výchozí".
    printf "$obsah" >"$prace/damy.conf"
    spust "$prace" cs_CZ.UTF-8
    e2e_wait_main ano
    e2e_menu Right Down Down Return
    [[ $(e2e_bytes "$prace/damy.conf") == "$platny" ]] || e2e_fail_app "damy.conf changed while the program runs"
    konec_relace
    [[ $(e2e_bytes "$prace/damy.conf") == "$VYCHOZI" ]] ||
        e2e_fail_app "damy.conf after the session's end: $(e2e_bytes "$prace/damy.conf"), not the defaults in force"
    echo "ok: after \"Obnovit výchozí\" the session's end saved the defaults, without a question"

    # The end while the settings warning of an 8-byte file is open: the
    # defaults are in force, not the two values read before the failure.
    printf "${obsah:0:32}" >"$prace/damy.conf"
    spust "$prace" cs_CZ.UTF-8
    e2e_wait_warning
    konec_relace
    [[ $(e2e_bytes "$prace/damy.conf") == "$VYCHOZI" ]] ||
        e2e_fail_app "damy.conf after the end during the warning: $(e2e_bytes "$prace/damy.conf")"
    echo "ok: the end during the settings warning closed it and saved the defaults"

    # A save that fails: the read-only file stays as it was, and nothing
    # waits for the user.
    rm -f "$prace/damy.conf"
    printf "$obsah" >"$prace/damy.conf"
    chmod a-w "$prace/damy.conf"
    spust "$prace" cs_CZ.UTF-8
    e2e_wait_warning
    e2e_press "$E2E_WARNING" Return
    e2e_wait_main ""
    snimek pred_koncem_relace
    konec_relace
    snimek po_konci_relace
    [[ $(e2e_bytes "$prace/damy.conf") == "$platny" ]] ||
        e2e_fail_app "the read-only damy.conf changed: $(e2e_bytes "$prace/damy.conf")"
    [[ $(stat -c %a "$prace/damy.conf") == 444 ]] ||
        e2e_fail_app "damy.conf is no longer read-only"
    echo "ok: a read-only damy.conf did not hold the session's end up and was left as it was"
}

# WM_QUERYENDSESSION to every window of the program, then WM_ENDSESSION that
# says the end was cancelled; the program must have said yes at once, and run
# on with no box.
zrusena_relace() {
    local odpovedi
    odpovedi=$(timeout 30 "$WINE" "${RAVELKA_RELACE_ZRUSENA:?}" Ravelka 2>&1) ||
        e2e_fail_app "the cancelled log-off's messages did not come back in time: $odpovedi"
    odpovedi=${odpovedi//$'\r'/}
    [[ -n $odpovedi && $odpovedi != *NE* ]] || e2e_fail_app "the program's answers to the query: $odpovedi"
    # Once the program has done all the cancellation leads to.
    e2e_wait_idle
    e2e_app_running || e2e_fail_app "the program ended although the log-off was cancelled"
    [[ -z $(e2e_window '^(Dotaz|Upozorn)') ]] || e2e_fail_app "a box after the cancelled log-off"
}

scenar_zrusena() {
    local prace=$E2E_TMP/prace platny=0900000056341200efcdab00 drive
    printf "$(sed 's/../\\x&/g' <<<"$platny")" >"$prace/damy.conf"
    touch -d 2001-01-01 "$prace/damy.conf"
    drive=$(stat -c %Y "$prace/damy.conf")
    spust "$prace" cs_CZ.UTF-8
    e2e_wait_main ano
    zrusena_relace
    # Saved when asked for its data, with the values in force then.
    (($(stat -c %Y "$prace/damy.conf") > drive)) || e2e_fail_app "damy.conf was not saved at the query"
    [[ $(e2e_bytes "$prace/damy.conf") == "$platny" ]] || e2e_fail_app "damy.conf after the query: $(e2e_bytes "$prace/damy.conf")"
    echo "ok: the query answered yes at once and saved; the cancelled end left the program running"
    # "Nastavení" → "Obnovit výchozí", then Konec and Yes: the exit saves again.
    e2e_menu Right Down Down Return
    e2e_quit snimek dotaz_po_zruseni
    [[ $(e2e_bytes "$prace/damy.conf") == "$VYCHOZI" ]] ||
        e2e_fail_app "damy.conf after the later exit: $(e2e_bytes "$prace/damy.conf")"
    echo "ok: the later exit asked as ever and saved the defaults in force"
}

# The prefix's wineserver, which every call of the program into wine goes
# through: it takes part in the program's rest (e2e_wait_idle).
wineserver_predpony() {
    local p
    for p in /proc/[0-9]*; do
        [[ $(cat "$p/comm" 2>/dev/null) == wineserver ]] || continue
        tr '\0' '\n' 2>/dev/null <"$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "${p#/proc/}"
    done
}

# No desktop without a display left in the prefix by a test before.
bash "$(dirname "$0")/wine.sh" cekej "${WINEPREFIX:?}"
read -r -a E2E_IDLE_PIDS <<<"$(wineserver_predpony | tr '\n' ' ')"
e2e_start
case $SCENAR in
start) scenar_start ;;
barvy) scenar_barvy ;;
relace) scenar_relace ;;
zrusena) scenar_zrusena ;;
*) e2e_fail "unknown scenario $SCENAR" ;;
esac
