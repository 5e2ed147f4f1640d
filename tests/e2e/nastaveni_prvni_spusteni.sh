#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# The real program under its own X server: the first run in an empty directory
# warns before any main window is mapped and leaves the default damy.conf at
# exit; the second run starts without a warning; other working directories get,
# and use, their own file.
set -euo pipefail
source "$(dirname "$0")/spolecne.sh"
APP=$(realpath "$1")
VYCHOZI=06000000ff00000000000000

# A run that must warn before any main window; returns once the main window is up.
beh_s_upozornenim() {
    e2e_run_app "$1" "$APP"
    e2e_wait_warning
    e2e_press "$E2E_WARNING" Return
    e2e_wait_main ""
    [[ -z $(e2e_window '^Upozorn') ]] || e2e_fail_app "the settings warning is still open next to the main window"
}

# A run that must not warn at all, on the way to the main window nor once
# the program rests with it.
beh_bez_upozorneni() {
    e2e_run_app "$1" "$APP"
    e2e_wait_main ano
}

e2e_start
PRVNI=$E2E_TMP/prace
JINY=$E2E_TMP/jiny
VLASTNI=$E2E_TMP/vlastni
mkdir -p "$JINY" "$VLASTNI"

beh_s_upozornenim "$PRVNI"
[[ ! -e $PRVNI/damy.conf ]] || e2e_fail_app "damy.conf exists while the program runs"
e2e_quit
[[ -f $PRVNI/damy.conf ]] || e2e_fail_app "no damy.conf after the first run"
[[ $(e2e_bytes "$PRVNI/damy.conf") == "$VYCHOZI" ]] || e2e_fail_app "damy.conf after the first run: $(e2e_bytes "$PRVNI/damy.conf")"
echo "ok: first run warned before the main window and saved the defaults"

beh_bez_upozorneni "$PRVNI"
e2e_quit
[[ $(e2e_bytes "$PRVNI/damy.conf") == "$VYCHOZI" ]] || e2e_fail_app "damy.conf after the second run: $(e2e_bytes "$PRVNI/damy.conf")"
echo "ok: second run without a warning"

beh_s_upozornenim "$JINY"
e2e_quit
[[ $(e2e_bytes "$JINY/damy.conf") == "$VYCHOZI" ]] || e2e_fail_app "damy.conf in the other directory: $(e2e_bytes "$JINY/damy.conf")"
echo "ok: another empty directory warned and got its own file"

# 8 queens, blue queens, grey lines: saved back as they were read.
printf '\x08\x00\x00\x00\x00\x00\xff\x00\x80\x80\x80\x00' >"$VLASTNI/damy.conf"
beh_bez_upozorneni "$VLASTNI"
e2e_quit
[[ $(e2e_bytes "$VLASTNI/damy.conf") == 080000000000ff0080808000 ]] ||
    e2e_fail_app "damy.conf with its own settings: $(e2e_bytes "$VLASTNI/damy.conf")"
[[ $(e2e_bytes "$PRVNI/damy.conf") == "$VYCHOZI" ]] || e2e_fail_app "the first directory's file changed"
echo "ok: a directory with its own settings used them"
