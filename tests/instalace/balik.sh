#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# Builds the .deb from the build directory with CPack and checks it with
# dpkg-deb and lintian. Arguments: build directory, version, application id.
set -euo pipefail

build=$1
verze=$2
id=$3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

chyby=0
chyba() {
    echo "FAIL: $*" >&2
    chyby=$((chyby + 1))
}

(cd "$build" && cpack -G DEB -B "$tmp/cpack" --config "$build/CPackConfig.cmake") >"$tmp/cpack.log" 2>&1 \
    || { cat "$tmp/cpack.log" >&2; exit 1; }
arch=$(dpkg --print-architecture)
deb=$tmp/cpack/ravelka_${verze}_${arch}.deb
[ -f "$deb" ] || { echo "FAIL: no $deb" >&2; ls "$tmp/cpack" >&2; exit 1; }

dpkg-deb -I "$deb"
pole() { dpkg-deb -f "$deb" "$1"; }
[ "$(pole Package)" = ravelka ] || chyba "Package: $(pole Package)"
[ "$(pole Version)" = "$verze" ] || chyba "Version: $(pole Version)"
[ "$(pole Architecture)" = "$arch" ] || chyba "Architecture: $(pole Architecture)"
[ "$(pole Section)" = education ] || chyba "Section: $(pole Section)"
[ "$(pole Recommends)" = qt6-translations-l10n ] || chyba "Recommends: $(pole Recommends)"
# Dependencies as dpkg-shlibdeps found them in the binary: for each library
# the program links, the package that holds it here, whatever its name on
# this release (libqt6core6 on Debian 12, libqt6core6t64 on 13).
zavislosti=$(pole Depends)
dpkg-deb -x "$deb" "$tmp/rozbaleno"
knihovny=$(ldd "$tmp/rozbaleno/usr/bin/ravelka")
for knihovna in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libstdc++.so.6 libc.so.6; do
    cesta=$(awk -v k="$knihovna" '$1 == k && $2 == "=>" { print $3 }' <<<"$knihovny")
    [ -n "$cesta" ] || { chyba "the program does not link $knihovna: $knihovny"; continue; }
    # dpkg knows a file by the path its package ships, with or without /usr.
    balik=$(dpkg-query -S "$cesta" 2>/dev/null || dpkg-query -S "${cesta#/usr}" 2>/dev/null \
        || dpkg-query -S "/usr$cesta" 2>/dev/null || true)
    balik=${balik%%:*}
    [ -n "$balik" ] || { chyba "no package holds $cesta"; continue; }
    grep -qF -e ", $balik (>= " <<<", $zavislosti" || chyba "Depends lacks $balik (for $knihovna): $zavislosti"
done
# A summary and an extended description of more than one line.
popis=$(pole Description)
[ "$(wc -l <<<"$popis")" -gt 3 ] || chyba "Description too short: $popis"

dpkg-deb -c "$deb" >"$tmp/obsah"
ocekavane=(
    ./usr/bin/ravelka
    ./usr/share/applications/$id.desktop
    ./usr/libexec/ravelka/spust-z-nabidky
    ./usr/share/metainfo/$id.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/$id.svg
    ./usr/share/man/man6/ravelka.6.gz
    ./usr/share/man/cs/man6/ravelka.6.gz
    ./usr/share/doc/ravelka/copyright
    ./usr/share/doc/ravelka/changelog.gz
    ./usr/share/doc/ravelka/README.md
    ./usr/share/doc/ravelka/LICENSE
    ./usr/share/doc/ravelka/CHANGELOG.md
)
for v in 16 32 48 64 128 256; do
    ocekavane+=("./usr/share/icons/hicolor/${v}x${v}/apps/$id.png")
done
for f in "${ocekavane[@]}"; do
    grep -qE "^-[rwx-]{9} root/root +[0-9]+ [0-9-]+ [0-9:]+ ${f//./\\.}\$" "$tmp/obsah" || chyba "not in the package as a root-owned file: $f"
done
soubory=$(grep -c '^-' "$tmp/obsah")
[ "$soubory" -eq "${#ocekavane[@]}" ] || { chyba "$soubory files in the package, ${#ocekavane[@]} expected"; cat "$tmp/obsah" >&2; }
for f in ./usr/bin/ravelka ./usr/libexec/ravelka/spust-z-nabidky; do
    grep -qE "^-rwxr-xr-x root/root .* ${f//./\\.}\$" "$tmp/obsah" || chyba "$f is not mode 755"
done

# The binary in the package is stripped.
typ=$(file --brief "$tmp/rozbaleno/usr/bin/ravelka")
case $typ in
    *", stripped"*) ;;
    *) chyba "the packaged binary: $typ" ;;
esac
# The menu entry starts the launcher where the package puts it, whatever the
# build's own install prefix.
exec_menu=$(sed -n 's/^Exec=//p' "$tmp/rozbaleno/usr/share/applications/$id.desktop")
[ "$exec_menu" = /usr/libexec/ravelka/spust-z-nabidky ] || chyba "the packaged desktop entry has Exec=$exec_menu"
# The Debian changelog belongs to this version.
zcat "$tmp/rozbaleno/usr/share/doc/ravelka/changelog.gz" | head -n 1 | grep -q "^ravelka ($verze) " \
    || chyba "changelog.gz does not start with version $verze"

# Lintian: informational notes are allowed, errors and warnings are not.
echo "lintian:"
kod=0
lintian --allow-root --fail-on error,warning --display-info "$deb" >"$tmp/lintian.log" 2>&1 || kod=$?
cat "$tmp/lintian.log"
[ "$kod" -eq 0 ] || chyba "lintian ended with $kod"
if grep -qE '^[EW]: ' "$tmp/lintian.log"; then
    chyba "lintian reports errors or warnings"
fi

if [ "$chyby" -ne 0 ]; then
    echo "$chyby failed" >&2
    exit 1
fi
echo "package $(basename "$deb") in order"
