#!/bin/bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The build make run and make package configure on a machine with only the
# program's packages: there xkbcommon's headers are missing (and Qt's private
# ones), which the link of Qt's private API needs. Configuring must still
# succeed, with the program and without the tests, and say what they need.
#
#   tests/instalace/bez_testu.sh SOURCE-DIR
set -euo pipefail

zdroj=$1
prace=$(mktemp -d)
trap 'rm -rf "$prace"' EXIT

if ! cmake -S "$zdroj" -B "$prace" -DCMAKE_DISABLE_FIND_PACKAGE_XKB=ON >"$prace/vystup.log" 2>&1; then
    cat "$prace/vystup.log" >&2
    echo "FAIL: configuring without xkbcommon failed" >&2
    exit 1
fi
chyby=0
grep -q "The tests are left out: they need libxkbcommon-dev" "$prace/vystup.log" ||
    { echo "FAIL: no line saying what the tests need" >&2; chyby=1; }
cmake --build "$prace" --target help >"$prace/cile.txt"
grep -qw ravelka "$prace/cile.txt" ||
    { echo "FAIL: no target ravelka" >&2; chyby=1; }
if grep -qw test_okno "$prace/cile.txt"; then
    echo "FAIL: the tests are configured all the same" >&2
    chyby=1
fi
[ "$chyby" -eq 0 ] && echo "ok: the program without the tests, and the line saying why"
exit "$chyby"
