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

# For e2e_wait_idle; the clean-up below is this script's own.
source "$(dirname "$0")/../e2e/spolecne.sh"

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
    libexec/ravelka/spust-z-nabidky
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

# spust <what> <directory> [VAR=value...] <command>: starts the command in
# the directory, on the offscreen platform and without XDG_CONFIG_HOME unless
# given. Come to rest, it has to be running still and end in order on the
# test's signal, not of its own accord or by a crash; the signal comes while
# the load warning waits, if there is one, and the settings are saved as after
# any close. The offscreen platform's own note is no fault of the
# program; anything else it says (a missing plugin, resource or library) is.
mkdir "$tmp/runtime"
chmod 700 "$tmp/runtime"
behu=0
spust() {
    local co=$1 adresar=$2 log kod=0
    shift 2
    behu=$((behu + 1))
    log=$tmp/beh-$behu.log
    (cd "$adresar" && exec env -u XDG_CONFIG_HOME QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp/runtime" "$@") >"$log" 2>&1 &
    pid=$!
    # At rest, all its threads asleep: up and waiting for the user (or gone).
    e2e_wait_idle
    if kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid"
        wait "$pid" || kod=$?
        [ "$kod" -eq 0 ] || chyba "$co: after SIGTERM the program ended with $kod"
    else
        wait "$pid" || kod=$?
        chyba "$co: the program ended by itself before it came to rest, status $kod"
    fi
    pid=""
    if grep -v -x 'This plugin does not support propagateSizeHints()' "$log" >"$log.jine"; then
        chyba "$co: the program wrote:"
        cat "$log.jine" >&2
    fi
}
bajty() { od -An -tx1 -v "$1" 2>/dev/null | tr -d ' \n'; }
prava() { stat -c %a "$1" 2>/dev/null; }
vychozi=06000000ff00000000000000
# 8 queens, blue queens, grey lines.
vlastni=080000000000ff0080808000

# From a terminal the settings are in the working directory, and the home
# is left alone.
mkdir -p "$tmp/terminal/prace" "$tmp/terminal/domov"
spust "terminal start" "$tmp/terminal/prace" HOME="$tmp/terminal/domov" "$bin"
[ "$(bajty "$tmp/terminal/prace/damy.conf")" = "$vychozi" ] \
    || chyba "terminal start: damy.conf in the working directory does not hold the defaults"
[ -z "$(ls -A "$tmp/terminal/domov")" ] || chyba "terminal start: the home is not left alone: $(ls -A "$tmp/terminal/domov")"

# From the menu: the entry's Exec, run in the home as a desktop runs it, and
# the settings in the configuration directory. A case a line: its name,
# XDG_CONFIG_HOME ("-" unset; @ is the case's own directory), where damy.conf
# has to be, whether other settings are there before, and the directories
# the launcher makes, which have to be 0700 as the XDG rules ask.
exec_menu=$(hodnota Exec)
case $exec_menu in
    *[[:space:]%]* | [!/]*) chyba "Exec=$exec_menu is not one absolute path without arguments" ;;
    *)
        [ -x "$koren$exec_menu" ] || chyba "Exec=$exec_menu is not installed as an executable"
        while IFS='|' read -r co xdg cil pred nove; do
            d=$tmp/menu-$behu
            mkdir -p "$d/domov"
            promenne=(HOME="$d/domov")
            [ "$xdg" = - ] || promenne+=(XDG_CONFIG_HOME="${xdg//@/$d}")
            cil=${cil//@/$d}
            obsah=$vychozi
            if [ "$pred" = ano ]; then
                (umask 077 && mkdir -p "$cil")
                # Four bytes more, which a save cuts off: the file is then
                # read there and written back there.
                printf '\010\0\0\0\0\0\377\0\200\200\200\0ABCD' >"$cil/damy.conf"
                obsah=$vlastni
            fi
            spust "menu start, $co" "$d/domov" "${promenne[@]}" "$koren$exec_menu"
            [ "$(bajty "$cil/damy.conf")" = "$obsah" ] \
                || chyba "menu start, $co: $cil/damy.conf holds '$(bajty "$cil/damy.conf")', not $obsah"
            [ ! -e "$d/domov/damy.conf" ] || chyba "menu start, $co: damy.conf at the top of the home"
            for n in $nove; do
                n=${n//@/$d}
                [ "$(prava "$n")" = 700 ] || chyba "menu start, $co: $n is '$(prava "$n")', not 700"
            done
        done <<'PRIPADY'
XDG_CONFIG_HOME unset, nothing there yet|-|@/domov/.config/ravelka|ne|@/domov/.config @/domov/.config/ravelka
XDG_CONFIG_HOME set, other settings there|@/konfigurace|@/konfigurace/ravelka|ano|
XDG_CONFIG_HOME set, not there yet|@/konfigurace|@/konfigurace/ravelka|ne|@/konfigurace @/konfigurace/ravelka
XDG_CONFIG_HOME empty, so unused||@/domov/.config/ravelka|ne|@/domov/.config @/domov/.config/ravelka
XDG_CONFIG_HOME relative, so unused|konfigurace|@/domov/.config/ravelka|ne|@/domov/.config @/domov/.config/ravelka
PRIPADY
        ;;
esac

if [ "$chyby" -ne 0 ]; then
    echo "$chyby failed" >&2
    exit 1
fi
echo "staged install in order: ${#ocekavane[@]} files"
