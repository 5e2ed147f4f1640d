#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# spust_fuzzer.sh <fuzzer> <seed corpus> [libFuzzer options...]
# Runs the fuzzer from a copy of the seed corpus in a temporary directory, so
# that new inputs and crash artefacts never land in the source tree. The
# directory is kept, and named, when the fuzzer fails.
set -euo pipefail
fuzzer=$(realpath "$1")
korpus=$2
shift 2

prace=$(mktemp -d "${TMPDIR:-/tmp}/ravelka-fuzz.XXXXXX")
mkdir "$prace/korpus"
cp "$korpus"/* "$prace/korpus/"
cd "$prace"

if "$fuzzer" "$@" -artifact_prefix="$prace/" "$prace/korpus"; then
    rm -rf "$prace"
else
    stav=$?
    echo "spust_fuzzer.sh: $fuzzer failed ($stav); inputs and artefacts kept in $prace" >&2
    exit "$stav"
fi
