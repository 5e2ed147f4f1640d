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
# The prefix is keyed by the source version and the configure options, so a
# change of either builds a new one beside the old. The host Qt (/usr) gives
# moc, rcc and uic, so the source is the very version installed here.
set -euo pipefail

# All in one function: bash has read the whole of it before it runs, so an
# edit of this file meanwhile cannot derail a build in progress.
hlavni() {
    koren=$(cd "$(dirname "$0")/.." && pwd)
    jobs=${1:-$(nproc)}
    toolchain=$koren/win/mingw64.cmake

    # Only what the program uses. OpenGL goes through its input: FEATURE_opengl
    # alone fails. Debian's source has no wintab, hence no tablet events. Direct2D
    # stays: without it the windows plugin fails to link in 6.4.
    volby=(
        -DBUILD_SHARED_LIBS=OFF
        -DCMAKE_BUILD_TYPE=Release
        -DQT_BUILD_EXAMPLES=OFF
        -DQT_BUILD_TESTS=OFF
        -DQT_HOST_PATH=/usr
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
        -DINPUT_opengl=no
        -DFEATURE_tabletevent=OFF
        -DFEATURE_network=OFF
        -DFEATURE_sql=OFF
        -DFEATURE_dbus=OFF
        -DFEATURE_testlib=OFF
        -DFEATURE_printsupport=OFF
        -DFEATURE_concurrent=OFF
        -DFEATURE_xml=OFF
        -DFEATURE_vulkan=OFF
        -DFEATURE_icu=OFF
        -DFEATURE_glib=OFF
        -DFEATURE_zstd=OFF
        -DFEATURE_system_zlib=OFF
        -DFEATURE_system_png=OFF
        -DFEATURE_system_jpeg=OFF
        -DFEATURE_system_pcre2=OFF
        -DFEATURE_system_harfbuzz=OFF
        -DFEATURE_system_freetype=OFF
        -DFEATURE_system_doubleconversion=OFF
    )
    prekladac=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
    zaplaty=("$koren"/win/qt-*.patch)
    otisk_soubory=("$toolchain" "${zaplaty[@]}")
    druh=mingw64

    # shellcheck source=../tools/qt_ze_zdroje.sh
    . "$koren/tools/qt_ze_zdroje.sh"
    postav_qt_ze_zdroje
}

hlavni "$@"
