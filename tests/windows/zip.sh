#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# What a Windows user unpacks, and the icon of what they start:
#   zip.sh ZIP
# - the zip holds ravelka.exe, README.txt and LICENSE.txt, nothing else;
# - both texts are UTF-8 with a byte order mark and CR LF line ends only, so
#   that any Notepad shows the Czech letters; LICENSE.txt is the licence,
#   README.txt names the program's folder, damy.conf, Program Files, the
#   first start's warning, the Windows it needs, how to remove it and the
#   licence, in Czech and in English;
# - the program's icon is the resource IDI_ICON1, which Qt gives its window
#   classes, and every frame of it is 32-bit RGBA.
set -euo pipefail
ZIP=$(realpath "$1")
KOREN=$(cd "$(dirname "$0")/../.." && pwd)
TMP=$(mktemp -d /tmp/ravelka-zip.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
selhani() { echo "FAIL: $*" >&2; exit 1; }

jmena=$(unzip -Z1 "$ZIP" | sort | tr '\n' ' ')
[[ $jmena == "LICENSE.txt README.txt ravelka.exe " ]] || selhani "the zip holds: $jmena"
unzip -q "$ZIP" -d "$TMP"
echo "ok: ravelka.exe, README.txt, LICENSE.txt"

for t in README.txt LICENSE.txt; do
    f=$TMP/$t
    [[ $(head -c 3 "$f" | od -An -tx1 | tr -d ' ') == efbbbf ]] || selhani "$t has no UTF-8 byte order mark"
    iconv -f UTF-8 -t UTF-8 "$f" >/dev/null 2>&1 || selhani "$t is not UTF-8"
    # Every LF after a CR, every CR before an LF, and the last line ended.
    lf=$(tr -cd '\n' <"$f" | wc -c)
    cr=$(tr -cd '\r' <"$f" | wc -c)
    crlf=$(grep -c $'\r$' "$f" || true)
    ((lf > 0 && lf == cr && crlf == lf)) || selhani "$t: $lf LF, $cr CR, $crlf lines ending CR LF"
    [[ $(tail -c 2 "$f" | od -An -tx1 | tr -d ' ') == 0d0a ]] || selhani "$t: the last line has no CR LF"
done
# The licence word for word.
cmp -s <(tail -c +4 "$TMP/LICENSE.txt" | tr -d '\r') "$KOREN/LICENSE" || selhani "LICENSE.txt is not LICENSE"
readme=$(tail -c +4 "$TMP/README.txt" | tr -d '\r')
for slovo in ravelka.exe damy.conf "Program Files" "Nepodařilo se načíst nastavení" MIT LICENSE.txt \
    ČESKY ENGLISH "úloze N dam" "N-queens" "smíte zapisovat" "you may write to" \
    "64bitová Windows 10 nebo novější" "64-bit Windows 10 or later" \
    "do registru nic nezapisuje" "smažete jeho složku" "nothing to the registry" "delete its folder"; do
    grep -qF -- "$slovo" <<<"$readme" || selhani "README.txt does not say \"$slovo\""
done
grep -q '#\|@' <<<"$readme" && selhani "README.txt holds the template's own lines: $(grep '#\|@' <<<"$readme")"
echo "ok: README.txt and LICENSE.txt are UTF-8 with a BOM and CR LF; README.txt says what a user needs"

zdroje=$(wrestool -l "$TMP/ravelka.exe")
skupiny=$(grep -c 'type=group_icon' <<<"$zdroje" || true)
[[ $skupiny == 1 ]] && grep -q "type=14 --name='IDI_ICON1'" <<<"$zdroje" ||
    selhani "the icon resources are not the one IDI_ICON1:"$'\n'"$zdroje"
# The group with its frames, as an .ico file.
wrestool -x -t 14 -n IDI_ICON1 -o "$TMP/ravelka.ico" "$TMP/ravelka.exe"
snimky=$(icotool -l "$TMP/ravelka.ico")
[[ $(wc -l <<<"$snimky") == 6 ]] || selhani "the icon has these frames:"$'\n'"$snimky"
if grep -v -- '--bit-depth=32 ' <<<"$snimky"; then
    selhani "frames of the icon above are not 32-bit"
fi
# The PNG frames (256 pixels) say their colour type themselves.
mkdir "$TMP/snimky"
icotool -x -o "$TMP/snimky" "$TMP/ravelka.ico"
for s in 16 32 48 64 128 256; do
    f=$(ls "$TMP/snimky"/*_${s}x${s}x32.png 2>/dev/null || true)
    [[ -n $f ]] || selhani "no 32-bit ${s}-pixel frame"
    file -b "$f" | grep -q 'RGBA' || selhani "the ${s}-pixel frame: $(file -b "$f")"
    # The queen of res/, to within rounding.
    rozdil=$(compare -metric AE -fuzz 2% "$f" "$KOREN/res/ravelka$s.png" null: 2>&1 || true)
    [[ $rozdil == 0 ]] || selhani "the ${s}-pixel frame differs from res/ravelka$s.png in $rozdil pixels"
done
echo "ok: one icon, IDI_ICON1, every frame 32-bit RGBA and the queen of res/"
