#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# Installs those of the given Debian packages that are missing, with apt-get,
# as root or through sudo. When everything is there it says nothing and needs
# neither root nor sudo.
#
#   tools/doinstaluj.sh PACKAGE...
#
# Without a way to root (an ordinary user, no sudo, no sudo rights, or a sudo
# that needs a password where there is no terminal to type it) it says which,
# names the missing packages and the command to run as root, and fails.
set -eu

[ "$#" -gt 0 ] || exit 0

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "No dpkg-query here, so these packages were not checked (install them yourself):"
    echo "  $*"
    exit 0
fi

# One query for all; a package apt has never heard of prints nothing here
# and so counts as missing.
nainstalovane=$(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null \
    | sed -n 's/ install ok installed$//p') || true
chybi=""
for balik in "$@"; do
    case " $chybi " in *" $balik "*) continue ;; esac
    printf '%s\n' "$nainstalovane" | grep -qxF "$balik" || chybi="$chybi $balik"
done
chybi=${chybi# }
[ -n "$chybi" ] || exit 0

# Root as it is; otherwise sudo, without a password, or with one typed at
# the terminal sudo reads it from. A sudo that turns the user down at its
# prompt ends here too, with the message below.
if [ "$(id -u)" -eq 0 ]; then
    jako_root=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    jako_root="sudo"
else
    rada="Run this as root (su - asks for root's password), then make again:"
    if ! command -v sudo >/dev/null 2>&1; then
        proc="and there is no sudo here to do it."
    elif ! [ -t 0 ] || ! (: </dev/tty) 2>/dev/null; then
        proc="and sudo is there but needs a password, with no terminal to ask it on."
        rada="Run make from a terminal, where sudo can ask for the password, or run
this as root (su - asks for root's password), then make again:"
    elif sudo -v; then
        proc=""
    else
        proc="and sudo did not let this user ($(id -un)) do it."
    fi
    if [ -n "$proc" ]; then
        cat >&2 <<EOF
These Debian packages are missing:
  $chybi
Installing them needs root, $proc
$rada
  apt-get update && apt-get install -y $chybi
EOF
        exit 1
    fi
    jako_root="sudo"
fi

echo "Installing: $chybi"
# sudo clears the environment, so the front end goes on its command line.
# $jako_root (empty or sudo) and the list of packages split into words.
# shellcheck disable=SC2086
set -- $jako_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1200
"$@" update
# shellcheck disable=SC2086
"$@" install -y $chybi
# For make mark-tools-auto, which hands them back to apt (tools/vrat_nastroje.sh).
zaznam=${XDG_CACHE_HOME:-$HOME/.cache}/ravelka/nainstalovane-baliky
# shellcheck disable=SC2086
{ mkdir -p "${zaznam%/*}" && printf '%s\n' $chybi >>"$zaznam"; } 2>/dev/null || true
