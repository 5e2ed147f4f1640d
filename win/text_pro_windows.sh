#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# A text file for Windows users, whom any Notepad must show the Czech letters:
# UTF-8 with a byte order mark, CR LF line ends. Leading lines that start
# with "#", and the blank line after them, are the source's own and left out.
#
#   text_pro_windows.sh IN OUT
set -eu
{
    printf '\357\273\277'
    awk 'hlavicka && /^#/ { next }
         hlavicka && /^$/ { hlavicka = 0; next }
         { hlavicka = 0; sub(/\r$/, ""); printf "%s\r\n", $0 }' hlavicka=1 "$1"
} >"$2.tmp"
mv "$2.tmp" "$2"
