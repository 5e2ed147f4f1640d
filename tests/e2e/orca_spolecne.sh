# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The real screen reader for the scripts that check what it says: Orca on the
# private AT-SPI bus of spolecne.sh, in Czech, speaking through a
# speech-dispatcher of the test whose generic module appends every utterance
# to a file (its audio goes to ALSA's null device); what it said since a mark,
# and the table of each step's words. Source it after spolecne.sh.
#
# Orca refuses to start beside another Orca of the same user, and no test
# stops one: orca_lock skips (exit code 77) when one runs that is not the
# test's own, and waits while another run of a test of Orca has one going.

ORCA_SKIP=77

# Before e2e_start: the tools, and Orca to this test alone.
orca_lock() {
    local prikaz jine
    for prikaz in orca speech-dispatcher localedef flock; do
        command -v "$prikaz" >/dev/null || e2e_fail "$prikaz is missing (make deps installs it)"
    done
    # Another run of a test of Orca, of any build or clone, finishes within
    # a few minutes.
    exec 9>"${TMPDIR:-/tmp}/ravelka-orca-$(id -u).lock"
    if ! flock -w "${1:-120}" 9; then
        echo "SKIP: another test of Orca has had Orca going for over ${1:-120} s"
        exit $ORCA_SKIP
    fi
    if jine=$(pgrep -u "$(id -u)" -x orca); then
        echo "SKIP: Orca already runs for this user (PID $(echo $jine)); Orca will not start beside it, and this test does not stop it"
        exit $ORCA_SKIP
    fi
}

# After e2e_start and e2e_start_atspi: the settings in memory, the Czech
# locale (CESKY, a command prefix) and speech-dispatcher with the capture.
orca_speech() {
    # Settings in memory only, for Orca and the accessibility bus alike.
    export XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache" GSETTINGS_BACKEND=memory

    # Czech for Orca, libatspi and the program alike, from a locale compiled
    # for this test alone: the machine needs none installed.
    mkdir -p "$E2E_TMP/locale"
    localedef -i cs_CZ -f UTF-8 "$E2E_TMP/locale/cs_CZ.UTF-8" 2>"$E2E_TMP/localedef.log" \
        || [ -e "$E2E_TMP/locale/cs_CZ.UTF-8/LC_CTYPE" ] || e2e_fail "no Czech locale: $(cat "$E2E_TMP/localedef.log")"
    CESKY=(env LOCPATH="$E2E_TMP/locale" LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 LANGUAGE=)

    # The speech: one record, ended by RS (036), per utterance.
    ZAZNAM="$E2E_TMP/rec"
    : >"$ZAZNAM"
    local sd="$E2E_TMP/speechd"
    mkdir -p "$sd/modules" "$sd/log"
    cat >"$sd/speechd.conf" <<EOF
CommunicationMethod "unix_socket"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "zaznam" "sd_generic" "zaznam.conf"
DefaultModule zaznam
DefaultLanguage "cs"
Timeout 0
EOF
    # The module quotes the text for single quotes (' as '\''), and also puts
    # a backslash before \$ and \`, which single quotes keep; the reader drops it.
    cat >"$sd/modules/zaznam.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\036' '\$DATA' >>$ZAZNAM"
GenericDelimiters "\x01"
GenericMaxChunkLength 100000
AddVoice "cs" "MALE1" "cs"
AddVoice "en" "MALE1" "en"
GenericLanguage "cs" "cs" "utf-8"
GenericLanguage "en" "en" "utf-8"
EOF
    export SPEECHD_ADDRESS="unix_socket:$XDG_RUNTIME_DIR/speechd.sock"
    speech-dispatcher -s -t 0 -C "$sd" -S "$XDG_RUNTIME_DIR/speechd.sock" -L "$sd/log" >"$sd/out.log" 2>&1 &
    e2e_own $!
    e2e_until "$E2E_WAIT_S" test -S "$XDG_RUNTIME_DIR/speechd.sock" ||
        e2e_fail "speech-dispatcher did not start: $(cat "$sd/out.log")"
}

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
# An utterance since the mark has the word $1: a button's name in a sentence
# of its own, not inside another word.
rekne_slovo() {
    od_znacky | grep -qw -- "$1" || chyba "'$1' not said"
}
# A box opened with Enter says its text $1 once, its reading ending with its
# focused button $2. Orca 48 may handle that Enter only once the box is up:
# it then reads the box, echoes the key, reads the focus that came back to the
# board as the menu closed, and reads the box again through its button. So
# there the text may be said twice, the key's echo between the two; Orca 43
# says it once.
# "43.1" from Orca 43, "Orca version 48.1, AT-SPI2 version: 2.56.2" from 48.
ORCA_VERZE=$(orca --version 2>/dev/null | awk 'match($0, /[0-9]+/) { print substr($0, RSTART, RLENGTH); exit }' || true)
rekne_okno() {
    local zaver
    zaver=$(od_znacky | awk -v text="$1" -v tlacitko="$2" -v dvakrat=$((${ORCA_VERZE:-0} >= 48)) '
        index($0, text) { n++; posledni = NR; konci = index($0, tlacitko) > 0; next }
        /^ *enter *$/ && n == 1 { mezi = 1 }
        NR == posledni + 1 && index($0, tlacitko) { konci = 1 }
        END {
            if (n == 0) print "not said"
            else if (n > 2 || (n == 2 && !(mezi && dvakrat))) print "said " n " times, not once (twice only under Orca 48, with the key echo between)"
            else if (!konci) print "its last reading not followed by " tlacitko
        }')
    [ -z "$zaver" ] || chyba "'$1' $zaver"
}

# --- Orca.

# Starts Orca in Czech and waits until it has spoken and rests; sets ORCA_PID
# and the first mark.
orca_start() {
    "${CESKY[@]}" orca --debug-file "$E2E_TMP/orca-debug.log" >"$E2E_TMP/orca.log" 2>&1 &
    ORCA_PID=$!
    e2e_own "$ORCA_PID"
    ORCA_START=$(e2e_start_time "$ORCA_PID" || echo 0)
    # Also when the test fails: the clean-up would wait for it.
    trap 'orca_stop; e2e_cleanup' EXIT
    e2e_until "$E2E_WAIT_S" orca__speaks || e2e_fail "Orca said nothing within $E2E_WAIT_S s: $(cat "$E2E_TMP/orca.log")"
    e2e_wait_idle
    znacka
}
orca__speaks() {
    kill -0 "$ORCA_PID" 2>/dev/null || e2e_fail "Orca ended: $(cat "$E2E_TMP/orca.log")"
    [ "$(pocet_zaznamu)" -gt 0 ]
}

# Orca takes its time to end on SIGTERM, which the clean-up would send.
orca_stop() {
    [[ $(e2e_start_time "$ORCA_PID" 2>/dev/null) == "$ORCA_START" ]] || return 0
    kill -KILL "$ORCA_PID" 2>/dev/null || true
    wait "$ORCA_PID" 2>/dev/null || true
}

# Prints the table of what Orca said, step by step, and fails with every
# failure listed; the failure keeps the capture, Orca's debug log and the
# program's output.
orca_report() {
    local radek
    echo
    echo "What Orca said, step by step:"
    for radek in "${TABULKA[@]}"; do
        printf '| %s | %s |\n' "${radek%%	*}" "${radek#*	}"
    done
    [ ${#CHYBY[@]} -eq 0 ] || e2e_fail "$(printf '%s\n' "${CHYBY[@]}")"
    echo "ok: every step said what it should, once"
}
