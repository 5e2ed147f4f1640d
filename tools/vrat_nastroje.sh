#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# Hands the Debian packages that tools/doinstaluj.sh installed for this user
# back to apt: marks them as installed automatically, so that apt-get
# autoremove removes those that nothing else installed by hand needs. The
# record of them is forgotten then.
#
#   tools/vrat_nastroje.sh
set -eu

zaznam=${XDG_CACHE_HOME:-$HOME/.cache}/ravelka/nainstalovane-baliky
if [ ! -s "$zaznam" ]; then
    echo "make installed no Debian packages for this user (no $zaznam)."
    exit 0
fi
# Those still installed; one the user removed meanwhile is no longer apt's.
# shellcheck disable=SC2046
baliky=$(dpkg-query -W -f='${Package} ${Status}\n' $(sort -u "$zaznam") 2>/dev/null \
    | sed -n 's/ install ok installed$//p' | tr '\n' ' ')
baliky=${baliky% }
if [ -z "$baliky" ]; then
    rm -f "$zaznam"
    echo "None of the packages make installed is installed any more."
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    jako_root=""
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
    jako_root="sudo"
else
    echo "Marking them needs root; run this as root, then apt-get autoremove:" >&2
    echo "  apt-mark auto $baliky" >&2
    exit 1
fi
# shellcheck disable=SC2086
$jako_root apt-mark auto $baliky >/dev/null
rm -f "$zaznam"
echo "Marked as installed automatically: $baliky"
echo "apt-get autoremove (as root) now removes those nothing else needs; it lists them first."
