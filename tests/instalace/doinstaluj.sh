#!/bin/bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# What tools/doinstaluj.sh tells an ordinary user, run as such a user without
# a terminal, as in su - user -c 'make package'. As root the test makes a user
# of its own in the sudo group, whose sudo then needs a password (the user has
# none); otherwise it runs as the user it is, if that user's sudo needs one.
#
#   tests/instalace/doinstaluj.sh SOURCE-DIR
set -euo pipefail

zdroj=$1
chyby=0
chyba() { echo "FAIL: $*" >&2; chyby=$((chyby + 1)); }

prace=$(mktemp -d)
uzivatel=""
uklid() {
    [ -z "$uzivatel" ] || userdel -r "$uzivatel" 2>/dev/null || true
    rm -rf "$prace"
}
trap uklid EXIT

# The script where any user may read it.
cp "$zdroj/tools/doinstaluj.sh" "$prace/doinstaluj.sh"
chmod 755 "$prace" "$prace/doinstaluj.sh"

if ! command -v sudo >/dev/null 2>&1; then
    echo "SKIP: no sudo here to test its message with"
    exit 77
fi
if [ "$(id -u)" -eq 0 ]; then
    uzivatel=ravelka-test-$$
    useradd -m -s /bin/sh -G sudo "$uzivatel"
    # A new session with stdin from nowhere: no terminal to ask on.
    jako() { setsid -w su - "$uzivatel" -c "$*" </dev/null; }
elif sudo -n true 2>/dev/null; then
    echo "SKIP: this user's sudo needs no password, and only root can make a user whose sudo does"
    exit 77
else
    jako() { setsid -w sh -c "$*" </dev/null; }
fi

# A package that is installed: nothing to do, nothing said, no sudo needed.
if ! vystup=$(jako sh "$prace/doinstaluj.sh" dash 2>&1); then
    chyba "with everything installed it failed: $vystup"
elif [ -n "$vystup" ]; then
    chyba "with everything installed it said: $vystup"
fi

# A missing package (no such package exists): sudo needs a password and there
# is no terminal, which the message says, with what to run instead.
chybejici=ravelka-test-zadny-takovy-balik
stav=0
vystup=$(jako sh "$prace/doinstaluj.sh" dash "$chybejici" 2>&1) || stav=$?
[ "$stav" -eq 1 ] || chyba "with a package missing it ended with $stav, not 1"
for ocekavano in \
    "These Debian packages are missing:" \
    "  $chybejici" \
    "Installing them needs root, and sudo is there but needs a password, with no terminal to ask it on." \
    "Run make from a terminal, where sudo can ask for the password, or run" \
    "  apt-get update && apt-get install -y $chybejici"; do
    printf '%s\n' "$vystup" | grep -qxF -- "$ocekavano" || chyba "no line \"$ocekavano\" in: $vystup"
done
case $vystup in *"no sudo"*|*"did not let"*) chyba "it blamed sudo itself: $vystup" ;; esac

[ "$chyby" -eq 0 ] || exit 1
echo "doinstaluj: the message of a sudo without a terminal, and silence when nothing is missing"
