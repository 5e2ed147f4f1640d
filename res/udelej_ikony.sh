#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# Remakes every PNG icon in this folder from its SVG source.
# Needs rsvg-convert (Debian: librsvg2-bin) and convert (Debian: imagemagick);
# ImageMagick's own SVG renderer is too crude for small icons, hence rsvg.
set -eu
cd "$(dirname "$0")"

for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null || { echo "udelej_ikony.sh: $tool is missing" >&2; exit 1; }
done

# render SOURCE SIZE OUTPUT
render() {
    # rsvg-convert writes RGB when a picture is opaque; PNG32 keeps every icon RGBA.
    # -strip leaves out time stamps so a rerun gives the same bytes.
    rsvg-convert -w "$2" -h "$2" "$1" | convert png:- -strip PNG32:"$3"
    echo "$3"
}

# The small queens are separate drawings; the scalable one blurs below 48 px.
render ravelka16.svg 16 ravelka16.png
render ravelka32.svg 32 ravelka32.png
for size in 48 64 128 256; do
    render ravelka.svg "$size" "ravelka$size.png"
done

for name in nova dalsi soucet; do
    render "$name.svg" 16 "$name.png"
done
