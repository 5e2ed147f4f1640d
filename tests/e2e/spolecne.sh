# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# Shared by the end-to-end scripts: an X server of their own, a fresh HOME and
# working directory, and the cleanup of every process they start.
# Source it, then call e2e_start.

set -euo pipefail

E2E_PIDS=()
E2E_TMP=""

e2e_fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "$E2E_TMP" ]; then
        import -window root "$E2E_TMP/selhani.png" 2>/dev/null && echo "screenshot: $E2E_TMP/selhani.png (kept)" >&2
        E2E_KEEP=1
    fi
    exit 1
}

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$E2E_TMP" ] && [ -z "${E2E_KEEP:-}" ]; then
        rm -rf "$E2E_TMP"
    fi
}
trap e2e_cleanup EXIT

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
    E2E_PIDS+=($!)
    local i
    for i in $(seq 100); do
        [ -s "$E2E_TMP/display" ] && break
        sleep 0.1
    done
    [ -s "$E2E_TMP/display" ] || e2e_fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
}

# Starts the program in the working directory given; sets E2E_APP_PID.
e2e_run_app() {
    local dir=$1
    shift
    (cd "$dir" && exec "$@") >"$E2E_TMP/app.log" 2>&1 &
    E2E_APP_PID=$!
    E2E_PIDS+=("$E2E_APP_PID")
}

# Waits for a visible window whose title is exactly $1; prints its id.
e2e_wait_window() {
    local title=$1 id="" i
    for i in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# Waits until no visible window titled exactly $1 is left.
e2e_wait_gone() {
    local title=$1 i
    for i in $(seq 200); do
        xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}

# Sends one key to the one visible window titled exactly $1, then releases
# every modifier so nothing stays held down on the display.
e2e_key() {
    local title=$1 key=$2 id
    id=$(e2e_wait_window "$title") || e2e_fail "no window '$title' for key $key"
    # No window manager here: give it the input focus, then type through XTEST
    # (events sent to a window directly are often ignored).
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id" 2>/dev/null || true
    sleep 0.1
    xdotool key --clearmodifiers "$key"
    xdotool keyup Return Escape Tab space Down Up 2>/dev/null || true
}

# Clicks at (x, y) of the root window.
e2e_click() {
    xdotool mousemove --sync "$1" "$2" click 1
}

# Waits for the program to end; sets E2E_RC to its exit code. Not to be called
# in a subshell: only this shell can wait for its child.
e2e_wait_exit() {
    local i
    for i in $(seq 300); do
        if ! kill -0 "$E2E_APP_PID" 2>/dev/null; then
            E2E_RC=0
            wait "$E2E_APP_PID" || E2E_RC=$?
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# The colour of the root window's pixel (x, y) as rrggbb.
e2e_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}

# Window geometry: sets WX, WY, WW, WH.
e2e_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    WX=$X WY=$Y WW=$WIDTH WH=$HEIGHT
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

# Whether the bus at address $1 has an owner for the name $2. Asks the bus
# itself, so that nothing is started by activation.
e2e_bus_has_name() {
    dbus-send --bus="$1" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q true
}

# The accessibility stack a screen reader talks through, private to this
# test: a session bus, the AT-SPI bus launcher with the accessibility bus it
# starts, and the registry. Call after e2e_start. Sets DBUS_SESSION_BUS_ADDRESS
# and E2E_A11Y_BUS; every process is ended by its PID at exit.
e2e_start_atspi() {
    local i
    # Clients would go to an accessibility bus given here instead of ours.
    unset AT_SPI_BUS_ADDRESS
    # Without "=1" dbus-daemon takes the options for descriptors it lacks.
    dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 >"$E2E_TMP/dbus" \
        || e2e_fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$E2E_TMP/dbus")
    E2E_PIDS+=("$(sed -n 2p "$E2E_TMP/dbus")")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/at-spi-bus-launcher.log" 2>&1 &
    local spoustec=$!
    E2E_PIDS+=("$spoustec")
    for i in $(seq 100); do
        e2e_bus_has_name "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus && break
        sleep 0.05
    done
    E2E_A11Y_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || true
    [ -n "$E2E_A11Y_BUS" ] || e2e_fail "the AT-SPI bus launcher did not start"
    # The accessibility bus is the launcher's child.
    local dite
    for dite in $(pgrep -P "$spoustec" || true); do
        E2E_PIDS+=("$dite")
    done
    /usr/libexec/at-spi2-registryd >"$E2E_TMP/at-spi2-registryd.log" 2>&1 &
    E2E_PIDS+=($!)
    for i in $(seq 100); do
        e2e_bus_has_name "$E2E_A11Y_BUS" org.a11y.atspi.Registry && return 0
        sleep 0.05
    done
    e2e_fail "the AT-SPI registry did not start"
}

# --- The program's own windows, shared by the Linux and the wine scripts.

# How long to wait for a window of the program; wine starts slower.
E2E_WAIT_S=${E2E_WAIT_S:-30}

# The bytes of file $1 as hex, no spaces.
e2e_bytes() { od -An -tx1 -v "$1" | tr -d ' \n'; }

# Fails with the program's output appended.
e2e_fail_app() { e2e_fail "$*"$'\n'"--- program output:"$'\n'"$(cat "$E2E_TMP/app.log" 2>/dev/null)"; }

# The id of one visible window whose title matches the regex $1, or nothing.
e2e_window() { xdotool search --onlyvisible --limit 1 --name "$1" 2>/dev/null | head -n1 || true; }

e2e_app_running() { kill -0 "$E2E_APP_PID" 2>/dev/null; }

# One key to one window, by id: the main window's title is also the menu
# popup's.
e2e_press() {
    timeout 10 xdotool windowfocus --sync "$1" || e2e_fail_app "cannot focus window $1"
    xdotool key --clearmodifiers "$2"
    xdotool keyup "$2" 2>/dev/null || true
}

# Alt enters the main window's menu bar on its first menu; the keys given go
# on from there (e2e_menu Right Down Return: the second menu's first item).
e2e_menu() {
    timeout 10 xdotool windowfocus --sync "$E2E_MAIN" || e2e_fail_app "cannot focus the main window"
    xdotool key Alt_L
    sleep 0.3
    xdotool key --delay 60 "$@"
    xdotool keyup Alt_L Return Down Right 2>/dev/null || true
    sleep 0.3
}

# Waits for the main window; the program must not end meanwhile. Given a
# non-empty argument, a settings warning on the way fails. Sets E2E_MAIN.
e2e_wait_main() {
    local no_warning=$1 i
    E2E_MAIN=""
    for i in $(seq $((E2E_WAIT_S * 10))); do
        [[ -z $no_warning || -z $(e2e_window '^Upozorn') ]] || e2e_fail_app "a settings warning"
        E2E_MAIN=$(e2e_window '^Ravelka$')
        [[ -n $E2E_MAIN ]] && return 0
        e2e_app_running || e2e_fail_app "the program ended before its main window"
        sleep 0.1
    done
    e2e_fail_app "no main window within $E2E_WAIT_S s"
}

# Waits for the settings warning of a start that has to give one, with no
# main window before it nor, a second later, beside it. Sets E2E_WARNING and
# leaves it open.
e2e_wait_warning() {
    local i
    E2E_WARNING=""
    for i in $(seq $((E2E_WAIT_S * 10))); do
        [[ -z $(e2e_window '^Ravelka$') ]] || e2e_fail_app "a main window was mapped before the settings warning"
        e2e_app_running || e2e_fail_app "the program ended before the settings warning"
        E2E_WARNING=$(e2e_window '^Upozorn')
        [[ -n $E2E_WARNING ]] && break
        sleep 0.1
    done
    [[ -n $E2E_WARNING ]] || e2e_fail_app "no settings warning within $E2E_WAIT_S s"
    sleep 1
    [[ -z $(e2e_window '^Ravelka$') ]] || e2e_fail_app "a main window was mapped while the settings warning was open"
}

# "Konec" from the menu "Úloha" of E2E_MAIN, Enter (Yes) in the close
# question, exit code 0. A command given is run while the question is open.
e2e_quit() {
    local question="" try i
    for try in 1 2 3 4 5; do
        timeout 10 xdotool windowfocus --sync "$E2E_MAIN" || e2e_fail_app "cannot focus the main window"
        xdotool mousemove --window "$E2E_MAIN" 20 10 click 1
        sleep 0.5
        # Up from no item is the last one, "Konec".
        xdotool key Up Return
        xdotool keyup Up Return
        for i in $(seq 50); do
            question=$(e2e_window '^Dotaz$')
            [[ -n $question ]] && break
            sleep 0.1
        done
        [[ -n $question ]] && break
        # The menu did not open in time: close whatever is open and again.
        xdotool key Escape
        sleep 0.2
    done
    [[ -n $question ]] || e2e_fail_app "the close question did not appear"
    if [ $# -gt 0 ]; then
        sleep 0.3
        "$@"
    fi
    e2e_press "$question" Return
    e2e_wait_exit || e2e_fail_app "the program did not end after the close question"
    [[ $E2E_RC -eq 0 ]] || e2e_fail_app "the program ended with exit code $E2E_RC"
}

# Clicks the tool button of window $1 whose icon has the colour $2 (rrggbb),
# found in the strip below the menu; $3 names it in a failure.
e2e_click_icon() {
    local x y
    e2e_geometry "$1"
    import -window root "$E2E_TMP/pas.png"
    read -r x y <<<"$(e2e_find_colour "$E2E_TMP/pas.png" "$2" "${WW}x60+${WX}+${WY}")" || true
    [ -n "${x:-}" ] || e2e_fail_app "$3 button not found"
    e2e_click $((x + 2)) $((y + 2))
    sleep 0.5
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
