#!/bin/bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The quick loop (make check, then make package) once more on Debian 13, in a
# root of its own made with debootstrap from Debian's mirror. The root is made
# once per user into the user's cache and upgraded at later runs; the work
# tree (without its build folders) is copied in before each run and its build
# folder stays there, so a later run builds only what changed.
#
#   tools/debian13.sh JOBS [COMMAND...]
#   tools/debian13.sh --priprav JOBS
#
# With a COMMAND, that runs in the copied tree instead (make lint JOBS=4, say).
# With --priprav it only makes or upgrades the root and installs what make
# check and make package need there, so that a run after it only builds and
# tests (make test does this ahead, while its first parts run).
#
# Making a root and running in it needs root: as root it goes ahead, an
# ordinary user goes through sudo (without a password, or with one typed at a
# terminal). Without either it says so and passes, as it cannot run here.
set -euo pipefail

priprav=
if [ "${1:-}" = --priprav ]; then
    priprav=--priprav
    shift
fi
jobs=${1:-$(nproc)}
shift || true
vydani=trixie
zrcadlo=${RAVELKA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
zdroj=$(cd "$(dirname "$0")/.." && pwd)

# The user's cache, reckoned before any sudo, which would make it root's.
cache=${RAVELKA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ravelka}

# Made by the user, so that the user's own builds (the static Qts) can keep
# using it beside the root, which is root's.
mkdir -p "$cache"

if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "Debian 13: skipped, this user ($(id -un)) is not root and has no sudo to make a Debian 13 root."
        exit 0
    fi
    if ! sudo -n true 2>/dev/null; then
        if [ -t 0 ] && (: </dev/tty) 2>/dev/null && sudo -v; then
            :
        else
            echo "Debian 13: skipped, making a Debian 13 root needs root, and sudo here needs a password with no terminal to ask it on (or refused)."
            exit 0
        fi
    fi
    exec sudo env RAVELKA_CACHE="$cache" RAVELKA_DEBIAN_MIRROR="$zrcadlo" bash "$0" $priprav "$jobs" "$@"
fi

koren=$cache/debian13
hotovo=$koren/.ravelka-hotovo

# One run at a time per root: a second make test waits here for the first.
exec 9>"$koren.lock"
if ! flock -n 9; then
    echo "Debian 13: waiting for another run in $koren ..."
    flock 9
fi

pripojeno=()
odpoj() {
    local i
    for ((i = ${#pripojeno[@]} - 1; i >= 0; i--)); do
        umount "${pripojeno[i]}" 2>/dev/null || umount -l "${pripojeno[i]}" || true
    done
    pripojeno=()
}
trap odpoj EXIT
trap 'exit 130' INT TERM HUP
pripoj() { # pripoj TARGET MOUNT-ARGS...
    local cil=$koren$1
    shift
    [ -e "$cil" ] || mkdir -p "$cil"
    mount "$@" "$cil"
    pripojeno+=("$cil")
}
v_koreni() {
    env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive chroot "$koren" "$@"
}

zacatek=$SECONDS
if [ ! -f "$hotovo" ]; then
    # A root left half made by an interrupted run is made again from scratch,
    # once nothing is mounted in it.
    if [ -e "$koren" ]; then
        if grep -qF " $koren/" /proc/self/mounts; then
            echo "Debian 13: $koren still has something mounted in it; unmount it first." >&2
            exit 1
        fi
        rm -rf --one-file-system "$koren"
    fi
    echo "Debian 13: making a root in $koren from $zrcadlo (once) ..."
    debootstrap --variant=minbase --include=make,ca-certificates "$vydani" "$koren" "$zrcadlo" \
        >"$cache/debian13-debootstrap.log" 2>&1 || {
        tail -n 20 "$cache/debian13-debootstrap.log" >&2
        echo "Debian 13: debootstrap failed; its log is $cache/debian13-debootstrap.log" >&2
        exit 1
    }
    cat >"$koren/etc/apt/sources.list" <<EOF
deb $zrcadlo $vydani main
deb $zrcadlo $vydani-updates main
deb http://deb.debian.org/debian-security $vydani-security main
EOF
    # No services start in the root when their packages are installed.
    printf '#!/bin/sh\nexit 101\n' >"$koren/usr/sbin/policy-rc.d"
    chmod +x "$koren/usr/sbin/policy-rc.d"
    touch "$hotovo"
fi

pripoj /proc -t proc proc
pripoj /sys -t sysfs sysfs
pripoj /dev --bind /dev
pripoj /dev/pts --bind /dev/pts
pripoj /dev/shm -t tmpfs tmpfs
cp -L /etc/resolv.conf "$koren/etc/resolv.conf" 2>/dev/null || true
# Orca will not start beside another Orca of the same user, and the root's
# processes are the machine's: the screen-reader test in here takes the lock
# the one out there takes, and so waits for it rather than skipping.
zamek_orca=/tmp/ravelka-orca-0.lock
touch "$zamek_orca" "$koren$zamek_orca"
pripoj "$zamek_orca" --bind "$zamek_orca"

echo "Debian 13: upgrading the root ..."
# An install cut short by a stopped run is finished first.
v_koreni dpkg --configure -a >/dev/null
v_koreni apt-get -q update >/dev/null
v_koreni apt-get -q -y -o Dpkg::Options::=--force-confold full-upgrade >/dev/null

# The work tree as it is, tracked and new files alike, without what git
# ignores (the build folders); the root's own build folder is kept.
echo "Debian 13: copying the work tree in ..."
cil=$koren/root/ravelka
mkdir -p "$cil"
find "$cil" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
(cd "$zdroj" && git ls-files -z --cached --others --exclude-standard \
    | xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh \
    | tar -c --null -T - -f -) | tar -x -C "$cil" -f -

if [ -n "$priprav" ]; then
    echo "Debian 13: installing what make check and make package need in the root ..."
    v_koreni sh -c 'cd /root/ravelka && exec make -s deps "NEEDED_PACKAGES=\$(PACKAGES.check) \$(PACKAGES.package)"'
    echo "Debian 13: the root is ready, in $((SECONDS - zacatek)) s"
    exit 0
fi

if [ "$#" -eq 0 ]; then
    set -- sh -c "make check JOBS=$jobs && make package JOBS=$jobs"
    co="make check and make package"
else
    co=$*
fi
echo "Debian 13: $co in the root ($(cat "$koren/etc/debian_version")) ..."
stav=0
v_koreni sh -c 'cd /root/ravelka && exec "$@"' sh "$@" || stav=$?
echo "Debian 13: $([ "$stav" -eq 0 ] && echo passed || echo FAILED) in $((SECONDS - zacatek)) s"
exit "$stav"
