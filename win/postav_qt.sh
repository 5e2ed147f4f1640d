#!/bin/bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# A static Qt (Core, Gui, Widgets, the windows platform plugin) for
# x86_64-w64-mingw32, built once per machine from Debian's own qtbase source
# and kept in the user's cache. Prints the install prefix on the last line.
#
#   win/postav_qt.sh [JOBS]
#
# The prefix is keyed by the source version, the compiler, the configure
# options, the patches and the toolchain file, so a change of any builds a new
# one beside the old. The host Qt (/usr) gives moc, rcc and uic, so the source
# is the very version installed here.
set -euo pipefail

# All in one function: bash has read the whole of it before it runs, so an
# edit of this file meanwhile cannot derail a build in progress.
hlavni() {
    koren=$(cd "$(dirname "$0")/.." && pwd)
    jobs=${1:-$(nproc)}
    toolchain=$koren/win/mingw64.cmake

    # Beside the options every static Qt here has (tools/qt_ze_zdroje.sh).
    # OpenGL goes through its input: FEATURE_opengl alone fails. Debian's source
    # has no wintab, hence no tablet events. Direct2D stays: without it the
    # windows plugin fails to link in 6.4.
    volby=(
        -DINPUT_opengl=no
        -DFEATURE_tabletevent=OFF
        -DFEATURE_vulkan=OFF
        -DFEATURE_system_jpeg=OFF
    )
    prekladac=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
    zaplaty=()
    otisk_soubory=("$toolchain")
    druh=mingw64

    # shellcheck source=../tools/qt_ze_zdroje.sh
    . "$koren/tools/qt_ze_zdroje.sh"
    postav_qt_ze_zdroje
}

hlavni "$@"
