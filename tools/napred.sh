#!/bin/bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# What make test needs only later and can make while its first parts run:
# the two static Qts (one after the other) and the Debian 13 root, each at a
# lower priority, so they take the processor the builds and tests leave
# unused (the tests mostly wait on their windows, browsers and screen readers).
# On a machine with both Qts cached and the root made, this costs a minute's
# upgrade of the root and nothing else.
#
#   tools/napred.sh JOBS MAKE-PID
#
# Each piece takes the lock its own goal takes, so that goal later waits for
# it and finds it made. A failure here is only logged: the goal meets it again
# and reports it. Ended with make (MAKE-PID), so that a make test stopped
# early leaves nothing running.
set -uo pipefail

jobs=$1
make_pid=$2
koren=$(cd "$(dirname "$0")/.." && pwd)
zaznamy=$koren/build
mkdir -p "$zaznamy"

echo "Ahead, at low priority while the tests run: the static Qts for Windows and the web, and the Debian 13 root (logs: build/napred-*.log)"

# Each in a session of its own, for stopping it whole.
setsid nice -n 10 bash -c '
    cd "$1" && win/postav_qt.sh "$2" && web/postav_qt.sh "$2"
' napred "$koren" "$jobs" </dev/null >"$zaznamy/napred-qt.log" 2>&1 &
qt=$!
setsid nice -n 10 bash "$koren/tools/debian13.sh" --priprav "$jobs" \
    </dev/null >"$zaznamy/napred-debian13.log" 2>&1 &
d13=$!

# The watcher outlives this script, which make waits for.
(
    trap '' HUP
    while kill -0 "$make_pid" 2>/dev/null; do
        kill -0 "$qt" 2>/dev/null || kill -0 "$d13" 2>/dev/null || exit 0
        sleep 5
    done
    kill -TERM -- "-$qt" "-$d13" 2>/dev/null
    exit 0
) </dev/null >/dev/null 2>&1 &
disown -a
exit 0
