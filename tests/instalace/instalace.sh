#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# Stages `cmake --install` into a temporary DESTDIR and checks the tree the way
# a desktop would use it. Arguments: build directory, version, application id.
set -euo pipefail

build=$1
verze=$2
id=$3

tmp=$(mktemp -d)
pid=""
uklid() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$tmp"
}
trap uklid EXIT

chyby=0
chyba() {
    echo "FAIL: $*" >&2
    chyby=$((chyby + 1))
}

koren=$tmp/koren
DESTDIR=$koren cmake --install "$build" --prefix /usr >"$tmp/install.log"
usr=$koren/usr

# What a plain install holds; the Debian copyright and changelog are the package's.
ocekavane=(
    bin/ravelka
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man6/ravelka.6.gz
    share/man/cs/man6/ravelka.6.gz
    share/doc/ravelka/README.md
    share/doc/ravelka/LICENSE
    share/doc/ravelka/CHANGELOG.md
)
velikosti=(16 32 48 64 128 256)
for v in "${velikosti[@]}"; do
    ocekavane+=("share/icons/hicolor/${v}x${v}/apps/$id.png")
done
for f in "${ocekavane[@]}"; do
    [ -f "$usr/$f" ] || chyba "missing $f"
done
for f in share/doc/ravelka/copyright share/doc/ravelka/changelog.gz; do
    [ ! -e "$usr/$f" ] || chyba "$f belongs to the Debian package only"
done
# Nothing outside the prefix, and nothing but the expected files within it.
pocet=$(find "$koren" -type f | wc -l)
[ "$pocet" -eq "${#ocekavane[@]}" ] || { chyba "$pocet files installed, ${#ocekavane[@]} expected"; find "$koren" -type f >&2; }

# Every PNG icon has the pixel size of its directory; the scalable one is SVG.
for v in "${velikosti[@]}"; do
    f=$usr/share/icons/hicolor/${v}x${v}/apps/$id.png
    [ -f "$f" ] || continue
    rozmer=$(identify -format '%m %wx%h' "$f")
    [ "$rozmer" = "PNG ${v}x${v}" ] || chyba "$f is $rozmer, not PNG ${v}x${v}"
done
svg=$usr/share/icons/hicolor/scalable/apps/$id.svg
[ "$(file --brief --mime-type "$svg")" = image/svg+xml ] || chyba "$svg is not SVG"

# The desktop entry: valid, and naming the installed binary and icon.
entry=$usr/share/applications/$id.desktop
if ! vystup=$(desktop-file-validate "$entry" 2>&1) || [ -n "$vystup" ]; then
    chyba "desktop-file-validate: $vystup"
fi
hodnota() { sed -n "s/^$1=//p" "$entry"; }
[ "$(hodnota Exec)" = ravelka ] || chyba "Exec=$(hodnota Exec)"
[ "$(hodnota Icon)" = "$id" ] || chyba "Icon=$(hodnota Icon)"
for klic in 'Name\[cs\]' 'Comment\[cs\]' 'Keywords\[cs\]' Name Comment Keywords; do
    [ -n "$(hodnota "$klic")" ] || chyba "the desktop entry has no $klic"
done

# The metainfo and the desktop entry together, as software centres read them.
if ! appstreamcli validate-tree --no-net --strict "$koren" >"$tmp/appstream.log" 2>&1; then
    chyba "appstreamcli validate-tree:"
    cat "$tmp/appstream.log" >&2
fi
metainfo=$usr/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$metainfo" || chyba "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || chyba "metainfo launches no $id.desktop"
# The newest release listed is this version.
prvni=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1)
[ "$prvni" = "<release version=\"$verze\"" ] || chyba "newest metainfo release: $prvni, version $verze"
grep -q "^## $verze " "$usr/share/doc/ravelka/CHANGELOG.md" || chyba "CHANGELOG.md has no $verze"

# The manual pages render without a groff warning and name the version.
for man in man6/ravelka.6.gz cs/man6/ravelka.6.gz; do
    f=$usr/share/man/$man
    [ -f "$f" ] || continue
    if ! varovani=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$f" 2>&1 >/dev/null) \
        || [ -n "$varovani" ]; then
        chyba "$man: $varovani"
    fi
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$f" 2>/dev/null | grep -q "Ravelka $verze" || chyba "$man does not name Ravelka $verze"
done

# The binary uses the system's libraries, without a RUNPATH of its own.
bin=$usr/bin/ravelka
[ -x "$bin" ] || chyba "$bin is not executable"
if readelf -d "$bin" | grep -qE 'RPATH|RUNPATH'; then
    chyba "$bin has $(readelf -d "$bin" | grep -E 'RPATH|RUNPATH')"
fi

# It starts: still running after a second and a half, then it ends in order on
# the test's signal, not of its own accord or by a crash. Its working directory
# is a fresh one, where its settings file is written: the signal comes while
# the load warning waits, and the defaults are saved as after any close.
mkdir "$tmp/prace" "$tmp/runtime"
chmod 700 "$tmp/runtime"
(cd "$tmp/prace" && exec env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp/runtime" "$bin") >"$tmp/beh.log" 2>&1 &
pid=$!
for _ in $(seq 15); do
    sleep 0.1
    kill -0 "$pid" 2>/dev/null || break
done
if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid"
    kod=0
    wait "$pid" || kod=$?
    [ "$kod" -eq 0 ] || chyba "after SIGTERM the program ended with $kod"
    [ "$(od -An -tx1 "$tmp/prace/damy.conf" 2>/dev/null | tr -d ' \n')" = 06000000ff00000000000000 ] \
        || chyba "after SIGTERM damy.conf does not hold the defaults"
else
    kod=0
    wait "$pid" || kod=$?
    chyba "the program ended by itself within 1.5 s, status $kod"
fi
pid=""
# The offscreen platform's own note is no fault of the program; anything else
# it says (a missing plugin, resource or library) is.
if grep -v -x 'This plugin does not support propagateSizeHints()' "$tmp/beh.log" >"$tmp/beh.jine"; then
    chyba "the program wrote:"
    cat "$tmp/beh.jine" >&2
fi

if [ "$chyby" -ne 0 ]; then
    echo "$chyby failed" >&2
    exit 1
fi
echo "staged install in order: ${#ocekavane[@]} files"
