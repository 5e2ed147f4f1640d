#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The real program with the real screen reader: Orca on the private AT-SPI
# bus of spolecne.sh, in Czech, speaking through a speech-dispatcher of this
# test whose generic module appends every utterance to a file (its audio goes
# to ALSA's null device). Driven as a blind user drives it: keys, plus a tool
# button pressed by mouse and one through its AT-SPI action. Each step prints
# what Orca said and checks it; every failure is listed at the end.
#
# Orca refuses to start beside another Orca of the same user, and this test
# never stops one: it skips (exit code 77) when one runs that is not its own,
# and waits for a lock while another run of this test has one going.
set -euo pipefail
source "$(dirname "$0")/spolecne.sh"
APP=$(realpath "$1")
KLIENT="$(dirname "$(realpath "$0")")/pristupnost_atspi.py"
PRESKOCIT=77

for prikaz in orca speech-dispatcher localedef flock; do
    command -v "$prikaz" >/dev/null || e2e_fail "$prikaz is missing (make deps installs it)"
done
# Another run of this test, of any build or clone, finishes within a minute.
exec 9>"${TMPDIR:-/tmp}/ravelka-orca-$(id -u).lock"
if ! flock -w 120 9; then
    echo "SKIP: another run of this test has had Orca going for over 2 minutes"
    exit $PRESKOCIT
fi
if jine=$(pgrep -u "$(id -u)" -x orca); then
    echo "SKIP: Orca already runs for this user (PID $(echo $jine)); Orca will not start beside it, and this test does not stop it"
    exit $PRESKOCIT
fi

e2e_start
# Settings in memory only, for Orca and the accessibility bus alike.
export XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache" GSETTINGS_BACKEND=memory
e2e_start_atspi

# Czech for Orca, libatspi and Qt alike, from a locale compiled for this test
# alone: the machine needs none installed.
mkdir -p "$E2E_TMP/locale"
localedef -i cs_CZ -f UTF-8 "$E2E_TMP/locale/cs_CZ.UTF-8" 2>"$E2E_TMP/localedef.log" \
    || [ -e "$E2E_TMP/locale/cs_CZ.UTF-8/LC_CTYPE" ] || e2e_fail "no Czech locale: $(cat "$E2E_TMP/localedef.log")"
CESKY=(env LOCPATH="$E2E_TMP/locale" LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 LANGUAGE=)

# The speech: one record, ended by RS (036), per utterance.
ZAZNAM="$E2E_TMP/rec"
: >"$ZAZNAM"
SD="$E2E_TMP/speechd"
mkdir -p "$SD/modules" "$SD/log"
cat >"$SD/speechd.conf" <<EOF
CommunicationMethod "unix_socket"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "zaznam" "sd_generic" "zaznam.conf"
DefaultModule zaznam
DefaultLanguage "cs"
Timeout 0
EOF
# The module quotes the text for single quotes (' as '\''), and also puts a
# backslash before \$ and \`, which single quotes keep; the reader drops it.
cat >"$SD/modules/zaznam.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\036' '\$DATA' >>$ZAZNAM"
GenericDelimiters "\x01"
GenericMaxChunkLength 100000
AddVoice "cs" "MALE1" "cs"
AddVoice "en" "MALE1" "en"
GenericLanguage "cs" "cs" "utf-8"
GenericLanguage "en" "en" "utf-8"
EOF
export SPEECHD_ADDRESS="unix_socket:$XDG_RUNTIME_DIR/speechd.sock"
speech-dispatcher -s -t 0 -C "$SD" -S "$XDG_RUNTIME_DIR/speechd.sock" -L "$SD/log" >"$SD/out.log" 2>&1 &
e2e_own $!
e2e_until "$E2E_WAIT_S" test -S "$XDG_RUNTIME_DIR/speechd.sock" ||
    e2e_fail "speech-dispatcher did not start: $(cat "$SD/out.log")"

# --- The capture.

# The utterances as lines: RS ends each; the module's stray backslashes go.
zaznam_radky() { sed -e 's/\\\([$`]\)/\1/g' "$ZAZNAM" | tr '\n\036' ' \n'; }
pocet_zaznamu() { tr -cd '\036' <"$ZAZNAM" | wc -c; }
# Marks where the next step starts; the step before has waited until Orca,
# the program and everything between them rest, so all is said.
ZNACKA=0
znacka() { ZNACKA=$(pocet_zaznamu); }
# What Orca said since the mark, one utterance a line.
od_znacky() { zaznam_radky | tail -n +$((ZNACKA + 1)); }
# How many utterances since the mark contain $1.
kolikrat() { od_znacky | grep -cF -- "$1" || true; }
# Whether an utterance since the mark contains $1.
reklo() { od_znacky | grep -qF -- "$1"; }

CHYBY=()
TABULKA=()
chyba() { echo "FAIL: $KROK: $*" >&2; CHYBY+=("$KROK: $*"); }
# Waits until all of the step is said and adds it to the table. Pass a text
# that is to come, to wait for it first.
zapis() {
    local cekat=${1:-}
    if [ -n "$cekat" ]; then
        e2e_until "$E2E_WAIT_S" reklo "$cekat" || true
    fi
    e2e_wait_idle
    local reklo
    reklo=$(od_znacky | sed 's/ *$//' | paste -sd '|' | sed 's/|/ | /g')
    TABULKA+=("$KROK	$reklo")
    echo "$(date +%T.%N | cut -c1-12) $KROK: ${reklo:-(nothing)}"
}
# $2 is said exactly $1 times since the mark.
rekne() {
    local n
    n=$(kolikrat "$2")
    [ "$n" -eq "$1" ] || chyba "'$2' said $n times, not $1"
}
nerekne() { rekne 0 "$1"; }

# --- Keys and the mouse, as a user uses them; each waits until the program
# and Orca have done all it leads to.

# A tool button by its icon's colour.
ikona() { e2e_click_icon "$E2E_MAIN" "$@"; }

# --- Orca, then the program.

"${CESKY[@]}" orca --debug-file "$E2E_TMP/orca-debug.log" >"$E2E_TMP/orca.log" 2>&1 &
ORCA_PID=$!
e2e_own "$ORCA_PID"
orca_mluvi() {
    kill -0 "$ORCA_PID" 2>/dev/null || e2e_fail "Orca ended: $(cat "$E2E_TMP/orca.log")"
    [ "$(pocet_zaznamu)" -gt 0 ]
}
e2e_until "$E2E_WAIT_S" orca_mluvi || e2e_fail "Orca said nothing within $E2E_WAIT_S s: $(cat "$E2E_TMP/orca.log")"
e2e_wait_idle
znacka

# 6 queens, red queens, black lines.
printf '\x06\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00' >"$E2E_TMP/prace/damy.conf"
# Qt 6.4's AT-SPI bridge keeps a copy of each key event until the screen
# reader has answered for it, and drops unfreed one whose window is gone by
# then: Enter on a message box, destroyed as it closes, leaves 108 bytes of
# QtGui's behind. So no leak check for the program here (a sanitizer build);
# every other test has it.
BEZ_KONTROLY_UNIKU=()
[ -z "${ASAN_OPTIONS:-}" ] || BEZ_KONTROLY_UNIKU=(ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0")
e2e_run_app "$E2E_TMP/prace" "${CESKY[@]}" "${BEZ_KONTROLY_UNIKU[@]}" "$APP"
e2e_wait_main yes

PRAZDNA="Prázdná šachovnice 6 × 6"
RESENI=(
    "Řešení: v 1. řadě dáma ve 2. sloupci, ve 2. řadě dáma ve 4. sloupci, ve 3. řadě dáma v 6. sloupci, ve 4. řadě dáma v 1. sloupci, v 5. řadě dáma ve 3. sloupci, v 6. řadě dáma v 5. sloupci"
    "Řešení: v 1. řadě dáma ve 3. sloupci, ve 2. řadě dáma v 6. sloupci, ve 3. řadě dáma ve 2. sloupci, ve 4. řadě dáma v 5. sloupci, v 5. řadě dáma v 1. sloupci, v 6. řadě dáma ve 4. sloupci"
    "Řešení: v 1. řadě dáma ve 4. sloupci, ve 2. řadě dáma v 1. sloupci, ve 3. řadě dáma v 5. sloupci, ve 4. řadě dáma ve 2. sloupci, v 5. řadě dáma v 6. sloupci, v 6. řadě dáma ve 3. sloupci"
    "Řešení: v 1. řadě dáma v 5. sloupci, ve 2. řadě dáma ve 3. sloupci, ve 3. řadě dáma v 1. sloupci, ve 4. řadě dáma v 6. sloupci, v 5. řadě dáma ve 4. sloupci, v 6. řadě dáma ve 2. sloupci"
)

KROK="start"
zapis "$PRAZDNA"
rekne 1 "$PRAZDNA"
rekne 1 "Šachovnice"

# Tool buttons by mouse: the focus stays on the board. Their icons: the
# new-task sheet, the green triangle.
KROK="Nová úloha, tlačítko myší"
znacka
ikona cde4fa "Nová úloha"
zapis
nerekne "Šachovnice"

KROK="Najdi další řešení, tlačítko myší"
znacka
ikona 34b046 "Najdi další řešení"
zapis "${RESENI[0]}"
rekne 1 "${RESENI[0]}"

# Through the tool button's AT-SPI action, as Orca's own commands press it.
KROK="Najdi další řešení, akce AT-SPI"
znacka
/usr/bin/python3 "$KLIENT" --stiskni 43 "Najdi další řešení" || chyba "the AT-SPI press failed"
zapis "${RESENI[1]}"
rekne 1 "${RESENI[1]}"

# "Úloha" → "Najdi další řešení": Down opens the menu on its first item.
KROK="Najdi další řešení, nabídka z klávesnice"
znacka
e2e_menu Down Down Return
zapis "${RESENI[2]}"
rekne 1 "${RESENI[2]}"

KROK="Najdi další řešení, tlačítko myší"
znacka
ikona 34b046 "Najdi další řešení"
zapis "${RESENI[3]}"
rekne 1 "${RESENI[3]}"

# The fifth, from the keyboard: the message box, then Enter on its OK and
# the empty board. (A click would leave the main window's activation in
# flight while the box activates; Orca may then say the box's button alone.)
KROK="Další řešení neexistují, nabídka z klávesnice"
znacka
e2e_menu Down Down Return
zapis "OK tlačítko"
rekne 1 "Další řešení neexistují"
nerekne "Prázdná šachovnice"
KROK="Enter na OK zprávy"
znacka
BOX=$(e2e_window '^Upozornění$')
[ -n "$BOX" ] || e2e_fail_app "no message box Upozornění"
e2e_press "$BOX" Return
zapis "$PRAZDNA"
rekne 1 "$PRAZDNA"
e2e_wait_gone "Upozornění" || chyba "the message box stayed open"

# A solution on the board, then the settings from the keyboard.
KROK="Nová úloha a řešení, tlačítka myší"
znacka
ikona cde4fa "Nová úloha"
ikona 34b046 "Najdi další řešení"
zapis "${RESENI[0]}"
rekne 1 "${RESENI[0]}"

KROK="Upravit..., nabídka z klávesnice"
znacka
e2e_menu Right Down Return
zapis "Nastavení"
DIALOG=$(e2e_window '^Nastavení$')
[ -n "$DIALOG" ] || e2e_fail_app "no dialog Nastavení"
rekne 1 "Barvy"

KROK="Tab na Změnit (dámy)"
znacka
e2e_type Tab
zapis "Změnit"
rekne 1 "Změnit barvu dam, nyní červená"
nerekne "vrstvený panel"

KROK="Tab na Změnit (čáry)"
znacka
e2e_type Tab
zapis "Změnit"
rekne 1 "Změnit barvu čar, nyní černá"

KROK="Shift+Tab dvakrát na záložky, Left na Počet"
znacka
e2e_type shift+Tab shift+Tab Left
zapis "Počet"
rekne 1 "Počet"

KROK="Tab na seznam"
znacka
e2e_type Tab
zapis "Určete počet dam"
nerekne "vrstvený panel"
od_znacky | grep -qx '6\.\? *' || chyba "the list's selected count 6 is not said"

KROK="Down Down v seznamu"
znacka
e2e_type Down Down
zapis "8"

KROK="Enter v seznamu"
znacka
e2e_type Return
zapis
[ -n "$(e2e_window '^Nastavení$')" ] || chyba "Enter in the list closed the dialog"

KROK="Tab na OK"
znacka
e2e_type Tab
zapis "OK"
rekne 1 "OK"

KROK="Enter na OK"
znacka
e2e_type Return
zapis "Prázdná šachovnice 8 × 8"
e2e_wait_gone "Nastavení" || chyba "Enter on OK did not close the dialog"
rekne 1 "Prázdná šachovnice 8 × 8"

# Konec, the question answered Yes with Enter: exit code 0.
e2e_quit
# The count chosen in the dialog was saved.
[ "$(e2e_bytes "$E2E_TMP/prace/damy.conf")" = 08000000ff00000000000000 ] \
    || e2e_fail "damy.conf holds $(e2e_bytes "$E2E_TMP/prace/damy.conf")"
# Orca takes its time to end on SIGTERM, which the clean-up would send.
kill -KILL "$ORCA_PID" 2>/dev/null || true
wait "$ORCA_PID" 2>/dev/null || true

echo
echo "What Orca said, step by step:"
for radek in "${TABULKA[@]}"; do
    printf '| %s | %s |\n' "${radek%%	*}" "${radek#*	}"
done
# A failure keeps the capture, Orca's debug log and the program's output.
[ ${#CHYBY[@]} -eq 0 ] || e2e_fail "$(printf '%s\n' "${CHYBY[@]}")"
echo "ok: every step said what it should, once"
