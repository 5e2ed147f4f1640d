# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# Shared by the end-to-end scripts of Linux and wine: an X server of their own,
# a fresh HOME and working directory, the cleanup of every process they start,
# and the one way they wait, click, type and walk the menu.
# Source it from a script in strict mode, then call e2e_start.
#
# Nothing here waits by the clock. Every wait is for a condition (a window, a
# line in a file, a pixel, the test's processes all asleep) re-checked with a
# short pause up to a deadline; e2e_until is the one place that pauses.

E2E_PIDS=()
E2E_TMP=""
# Processes not started by this shell that still take part, asleep or not, in
# what the program does (a forked bus, wine's server); see e2e_wait_idle.
E2E_IDLE_PIDS=()
# How long to wait for anything; wine starts slower.
E2E_WAIT_S=${E2E_WAIT_S:-30}

e2e_fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "$E2E_TMP" ]; then
        import -window root "$E2E_TMP/selhani.png" 2>/dev/null && echo "screenshot: $E2E_TMP/selhani.png (kept)" >&2
        E2E_KEEP=1
    fi
    exit 1
}

# Fails with the program's output appended.
e2e_fail_app() { e2e_fail "$*"$'\n'"--- program output:"$'\n'"$(cat "$E2E_TMP/app.log" 2>/dev/null)"; }

# The start time of process $1 (in clock ticks since boot), which tells it
# from a later process given the same number.
e2e_start_time() {
    local stat
    read -r stat <"/proc/$1/stat" 2>/dev/null || return 1
    stat=${stat##*) }
    read -r -a stat <<<"$stat"
    echo "${stat[19]}"
}

# Remembers process $1 for the cleanup, with its start time.
e2e_own() { E2E_PIDS+=("$1:$(e2e_start_time "$1" || echo 0)"); }

e2e_cleanup() {
    local entry pid
    # Only a process that is still the one started: numbers are reused.
    for entry in "${E2E_PIDS[@]}"; do
        pid=${entry%%:*}
        if [[ $(e2e_start_time "$pid" 2>/dev/null) == "${entry#*:}" ]]; then
            kill "$pid" 2>/dev/null || true
        fi
    done
    for entry in "${E2E_PIDS[@]}"; do
        wait "${entry%%:*}" 2>/dev/null || true
    done
    if [ -n "$E2E_TMP" ] && [ -z "${E2E_KEEP:-}" ]; then
        rm -rf "$E2E_TMP"
    fi
}
trap e2e_cleanup EXIT

# --- Waiting.

# Runs the command given until it succeeds, pausing briefly between tries;
# returns 1 once $1 seconds have passed without success.
e2e_until() {
    local konec=$((${EPOCHREALTIME/[.,]/} + $1 * 1000000))
    shift
    until "$@"; do
        ((${EPOCHREALTIME/[.,]/} < konec)) || return 1
        sleep 0.05
    done
}

# Whether every thread of the test's processes sleeps (or is a zombie): those
# this shell started and their descendants, and E2E_IDLE_PIDS. A thread that
# runs, waits for a processor or for the disk is busy; E2E_BUSY names it.
e2e_asleep() {
    E2E_BUSY=$(
        ja=$BASHPID
        ps -eLo pid=,ppid=,stat=,comm= | awk -v ja="$ja" -v shell="$$" -v dalsi="${E2E_IDLE_PIDS[*]}" '
            { rodic[$1] = $2; pid[NR] = $1; stav[NR] = substr($3, 1, 1); jmeno[NR] = $4 }
            END {
                n = split(dalsi, d, " ")
                for (i = 1; i <= n; i++) koren[d[i]] = 1
                for (i = 1; i <= NR; i++) {
                    if (stav[i] ~ /[SZI]/ || pid[i] == shell) continue
                    nas = 0
                    for (p = pid[i]; p in rodic && p > 1; p = rodic[p]) {
                        if (p == ja) break        # this very look
                        if (p in koren || rodic[p] == shell) { nas = 1; break }
                    }
                    if (nas) { print pid[i], jmeno[i], stav[i]; exit }
                }
            }')
    [[ -z $E2E_BUSY ]]
}

E2E_ASLEEP_LOOKS=0
e2e__asleep_thrice() {
    if e2e_asleep; then E2E_ASLEEP_LOOKS=$((E2E_ASLEEP_LOOKS + 1)); else E2E_ASLEEP_LOOKS=0; fi
    ((E2E_ASLEEP_LOOKS >= 3))
}

# Waits until the test's processes are all asleep at three looks in a row: the
# program has taken every input sent to it and done all it leads to, the X
# server has drawn it, and a screen reader has said it. One look reads the
# threads one after another and may miss a wake-up passed between two of them;
# three in a row do not.
e2e_wait_idle() {
    E2E_ASLEEP_LOOKS=0
    e2e_until "$E2E_WAIT_S" e2e__asleep_thrice ||
        e2e_fail_app "the program and its peers did not come to rest within $E2E_WAIT_S s (busy: $E2E_BUSY)"
}

# Whether file $1 has a line matching the regex $2.
e2e_has_line() { grep -q -- "$2" "$1" 2>/dev/null; }

# --- The X server and the program.

# Starts Xvfb on a free display (it picks the number itself and writes it to
# the descriptor given), with a fresh HOME. Sets DISPLAY, HOME, E2E_TMP.
e2e_start() {
    E2E_TMP=$(mktemp -d /tmp/ravelka-e2e.XXXXXX)
    mkdir -p "$E2E_TMP/home" "$E2E_TMP/prace"
    export HOME="$E2E_TMP/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_RUNTIME_DIR="$E2E_TMP/run"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    # -noreset: a server that resets when its last client leaves refuses the
    # next program started right then.
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
    e2e_own $!
    e2e_until 10 test -s "$E2E_TMP/display" || e2e_fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
}

# Starts the program in the working directory given; sets E2E_APP_PID.
e2e_run_app() {
    local dir=$1
    shift
    (cd "$dir" && exec "$@") >"$E2E_TMP/app.log" 2>&1 &
    E2E_APP_PID=$!
    e2e_own "$E2E_APP_PID"
}

e2e_app_running() { kill -0 "$E2E_APP_PID" 2>/dev/null; }

# Waits for the program to end; sets E2E_RC to its exit code. Not to be called
# in a subshell: only this shell can wait for its child.
e2e__app_ended() { ! e2e_app_running; }
e2e_wait_exit() {
    e2e_until "$E2E_WAIT_S" e2e__app_ended || return 1
    E2E_RC=0
    wait "$E2E_APP_PID" || E2E_RC=$?
}

# --- Windows.

# The id of one visible window whose title matches the regex $1, or nothing.
e2e_window() { xdotool search --onlyvisible --limit 1 --name "$1" 2>/dev/null | head -n1 || true; }

e2e__window_found() {
    E2E_FOUND=$(e2e_window "$1")
    [[ -n $E2E_FOUND ]]
}

# Waits for a visible window whose title is exactly $1; prints its id.
e2e_wait_window() {
    e2e_until "$E2E_WAIT_S" e2e__window_found "^$1\$" && echo "$E2E_FOUND"
}

e2e__no_window() { [[ -z $(e2e_window "$1") ]]; }

# Waits until no visible window titled exactly $1 is left.
e2e_wait_gone() { e2e_until "$E2E_WAIT_S" e2e__no_window "^$1\$"; }

# Window geometry: sets WX, WY, WW, WH.
e2e_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
}

e2e__main_or_fail() {
    [[ -z $1 || -z $(e2e_window '^Upozorn') ]] || e2e_fail_app "a settings warning"
    E2E_MAIN=$(e2e_window '^Ravelka$')
    [[ -n $E2E_MAIN ]] && return 0
    e2e_app_running || e2e_fail_app "the program ended before its main window"
    return 1
}

# Waits for the main window, and for the program to rest with it; the program
# must not end meanwhile. Given a non-empty argument, a settings warning on
# the way or beside it fails. Sets E2E_MAIN.
e2e_wait_main() {
    E2E_MAIN=""
    e2e_until "$E2E_WAIT_S" e2e__main_or_fail "$1" || e2e_fail_app "no main window within $E2E_WAIT_S s"
    e2e_wait_idle
    [[ -z $1 || -z $(e2e_window '^Upozorn') ]] || e2e_fail_app "a settings warning next to the main window"
}

e2e__warning_or_fail() {
    [[ -z $(e2e_window '^Ravelka$') ]] || e2e_fail_app "a main window was mapped before the settings warning"
    e2e_app_running || e2e_fail_app "the program ended before the settings warning"
    E2E_WARNING=$(e2e_window '^Upozorn')
    [[ -n $E2E_WARNING ]]
}

# Waits for the settings warning of a start that has to give one, with no
# main window before it, nor beside it once the program rests with the
# warning open. Sets E2E_WARNING and leaves it open.
e2e_wait_warning() {
    E2E_WARNING=""
    e2e_until "$E2E_WAIT_S" e2e__warning_or_fail || e2e_fail_app "no settings warning within $E2E_WAIT_S s"
    e2e_wait_idle
    [[ -z $(e2e_window '^Ravelka$') ]] || e2e_fail_app "a main window was mapped while the settings warning was open"
}

# --- Input. Each waits until the program has taken it and come to rest.

# Keys through XTEST to whatever has the focus, one after another, every
# modifier released after each so that none stays held down for the next.
e2e_type() {
    local klavesa
    for klavesa in "$@"; do
        xdotool key --clearmodifiers "$klavesa"
        xdotool keyup Alt_L Control_L Shift_L 2>/dev/null || true
        e2e_wait_idle
    done
}

# Gives window $1 the input focus. There is no window manager: the X focus,
# then XTEST (events sent to a window directly are often ignored).
e2e_focus() { timeout 10 xdotool windowfocus --sync "$1" || e2e_fail_app "cannot focus window $1"; }

# Keys to one window, by id: the main window's title is also the menu popup's.
e2e_press() {
    local okno=$1
    shift
    e2e_focus "$okno"
    e2e_type "$@"
}

# Clicks at (x, y) of window $1. XTEST takes the move and the click in turn,
# so the click lands where the pointer was moved.
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    e2e_wait_idle
}

# The main window's menu from the keyboard: Alt enters the menu bar on its
# first menu, Right goes to the next, Down opens one on its first item and
# goes on from there, Up from the first item goes to the last
# (e2e_menu Right Down Return: the second menu's first item).
e2e_menu() {
    e2e_focus "$E2E_MAIN"
    # Alt alone: its press and its release as two events, each taken before
    # the next. A screen reader's Qt hands a key on once the reader has
    # answered for it, and an Alt released meanwhile is no Alt alone.
    xdotool keydown Alt_L
    e2e_wait_idle
    xdotool keyup Alt_L
    e2e_wait_idle
    e2e_type "$@"
}

# "Konec" from the menu "Úloha" of E2E_MAIN, Enter (Yes) in the close
# question, exit code 0. A command given is run while the question is open.
e2e_quit() {
    local question
    e2e_menu Down Up Return
    question=$(e2e_wait_window Dotaz) || e2e_fail_app "the close question did not appear"
    e2e_wait_idle
    if [ $# -gt 0 ]; then
        "$@"
    fi
    e2e_press "$question" Return
    e2e_wait_exit || e2e_fail_app "the program did not end after the close question"
    [[ $E2E_RC -eq 0 ]] || e2e_fail_app "the program ended with exit code $E2E_RC"
}

# --- Pixels.

# The colour of the root window's pixel (x, y) as rrggbb.
e2e_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}

# The first pixel of colour $2 (rrggbb) within the region $3 (WxH+X+Y) of
# screenshot $1, as "x y" on the root window.
e2e_find_colour() {
    local shot=$1 colour=$2 region=$3 ox oy
    ox=$(echo "$region" | cut -d+ -f2)
    oy=$(echo "$region" | cut -d+ -f3)
    convert "$shot" -crop "$region" +repage -depth 8 txt:- |
        awk -v c="#${colour^^}" -v ox="$ox" -v oy="$oy" -F'[,: ]+' \
            'index(toupper($0), c) { print $1 + ox, $2 + oy; exit }'
}

# Clicks the tool button of window $1 whose icon has the colour $2 (rrggbb),
# found in the strip below the menu; $3 names it in a failure.
e2e_click_icon() {
    local x y
    e2e_geometry "$1"
    import -window root "$E2E_TMP/pas.png"
    read -r x y <<<"$(e2e_find_colour "$E2E_TMP/pas.png" "$2" "${WW}x60+${WX}+${WY}")" || true
    [ -n "${x:-}" ] || e2e_fail_app "$3 button not found"
    e2e_click "$1" $((x - WX + 2)) $((y - WY + 2))
}

# Checks that screenshot $1 shows the first 6-queens solution in red on the
# board whose top left corner is at ($2, $3) on the root window, cells 55 x 36:
# band k from the top holds the queen of column k, in the cell its row selects.
e2e_check_first_solution() {
    local shot=$1 px=$2 py=$3 k c x y colour
    local solution=(1 3 5 0 2 4)
    for k in 0 1 2 3 4 5; do
        for c in 0 1 2 3 4 5; do
            # The left end of the cell's ellipse, half way down the band.
            x=$((px + 55 * c + 5))
            y=$((py + 36 * k + 18))
            colour=$(e2e_pixel "$shot" "$x" "$y")
            if [ "$c" -eq "${solution[$k]}" ]; then
                [ "$colour" = ff0000 ] || e2e_fail_app "band $k: no red queen in cell $c (pixel $x,$y is $colour)"
            else
                [ "$colour" != ff0000 ] || e2e_fail_app "band $k: a queen in cell $c"
            fi
        done
    done
}

# --- Files.

# The bytes of file $1 as hex, no spaces.
e2e_bytes() { od -An -tx1 -v "$1" | tr -d ' \n'; }

# --- The accessibility stack.

# Whether the bus at address $1 has an owner for the name $2. Asks the bus
# itself, so that nothing is started by activation.
e2e_bus_has_name() {
    dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q true
}

# The accessibility stack a screen reader talks through, private to this
# test: a session bus, the AT-SPI bus launcher with the accessibility bus it
# starts, and the registry. Call after e2e_start. Sets DBUS_SESSION_BUS_ADDRESS,
# E2E_A11Y_BUS and E2E_ATSPI_PIDS (the accessibility bus and the registry);
# every process is ended by its PID at exit.
e2e_start_atspi() {
    local pid
    # Clients would go to an accessibility bus given here instead of ours.
    unset AT_SPI_BUS_ADDRESS
    # Without "=1" dbus-daemon takes the options for descriptors it lacks.
    dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$E2E_TMP/dbus" \
        || e2e_fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$E2E_TMP/dbus")
    pid=$(sed -n 2p "$E2E_TMP/dbus")
    e2e_own "$pid"
    E2E_IDLE_PIDS+=("$pid")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/at-spi-bus-launcher.log" 2>&1 &
    local spoustec=$!
    e2e_own "$spoustec"
    e2e_until 5 e2e_bus_has_name "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus || true
    E2E_A11Y_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || true
    [ -n "$E2E_A11Y_BUS" ] || e2e_fail "the AT-SPI bus launcher did not start"
    # The accessibility bus is the launcher's child.
    E2E_ATSPI_PIDS=()
    for pid in $(pgrep -P "$spoustec" || true); do
        e2e_own "$pid"
        E2E_ATSPI_PIDS+=("$pid")
    done
    /usr/libexec/at-spi2-registryd >"$E2E_TMP/at-spi2-registryd.log" 2>&1 &
    e2e_own $!
    E2E_ATSPI_PIDS+=($!)
    e2e_until 5 e2e_bus_has_name "$E2E_A11Y_BUS" org.a11y.atspi.Registry || e2e_fail "the AT-SPI registry did not start"
}

# --- The queen icon every window of the program carries.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The _NET_WM_ICON of window $1, as xprop prints it, into file $2.
e2e_icon() { xprop -id "$1" -notype 32c _NET_WM_ICON >"$2" 2>&1 || true; }

# Checks that the icon in file $1 (from e2e_icon) holds exactly the sizes $2
# ("48 32 16", in that order), each the queen of res/ravelka<size>.png to
# within rounding; $3 names the window in a failure.
e2e_check_queen_icon() {
    local file=$1 sizes=$2 name=$3 want="" got s diff
    for s in $sizes; do want+="${s}x$s "; done
    got=$(python3 "$E2E_DIR/ikona_okna.py" velikosti "$file" 2>&1) || e2e_fail_app "$name: $got"
    [[ $got == "${want% }" ]] || e2e_fail_app "$name: icon sizes '$got', not '${want% }' ($(head -c 200 "$file"))"
    for s in $sizes; do
        convert "$E2E_DIR/../../res/ravelka$s.png" -depth 8 "rgba:$E2E_TMP/ravelka$s.rgba"
        diff=$(python3 "$E2E_DIR/ikona_okna.py" porovnej "$file" "$s" "$E2E_TMP/ravelka$s.rgba" 2>&1) ||
            e2e_fail_app "$name: $diff"
        ((diff <= 8)) || e2e_fail_app "$name: its ${s}-pixel icon differs from res/ravelka$s.png by up to $diff"
    done
}
