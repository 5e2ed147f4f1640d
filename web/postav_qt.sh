#!/bin/bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# A static Qt (Core, Gui, Widgets, the wasm platform plugin) for
# WebAssembly with threads, built once per machine with Debian's emscripten
# from Debian's own qtbase source and kept in the user's cache. Prints the
# install prefix on the last line.
#
#   web/postav_qt.sh [JOBS]
#
# The prefix is keyed by the source version, the compiler, the configure
# options and the patches, so a change of any builds a new one beside the old.
# The host Qt (/usr) gives moc, rcc and uic, so the source is the very version
# installed here.
#
# Qt's CMake looks for emscripten through an emsdk folder ($EMSDK, with a
# .emscripten file naming the compiler's folder inside it). Debian has none,
# so the prefix holds a stand-in, emsdk/, for the program's build as well:
#
#   EMSDK=<prefix>/emsdk EMSCRIPTEN=/usr/share/emscripten
set -euo pipefail

# The emsdk stand-in: what Qt's CMake reads of an emsdk, over Debian's files.
emsdk() {
    mkdir -p "$1/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > "$1/.emscripten"
    ln -sfn /usr/bin/emcc "$1/upstream/emscripten/emcc"
    ln -sfn /usr/share/emscripten/cmake "$1/upstream/emscripten/cmake"
}

# All in one function: bash has read the whole of it before it runs, so an
# edit of this file meanwhile cannot derail a build in progress.
hlavni() {
    koren=$(cd "$(dirname "$0")/.." && pwd)
    jobs=${1:-$(nproc)}
    emscripten=/usr/share/emscripten
    toolchain=$emscripten/cmake/Modules/Platform/Emscripten.cmake

    # Beside the options every static Qt here has (tools/qt_ze_zdroje.sh).
    # OpenGL stays: the wasm plugin of 6.4 draws its windows through WebGL.
    # Asyncify lets the one level of exec() that Qt itself still opens (a spin
    # box's context menu) suspend the page.
    volby=(
        -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
        -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1
        -DFEATURE_thread=ON
        -DFEATURE_jpeg=OFF
    )
    prekladac=$(emcc --version | head -n 1)
    zaplaty=("$koren"/web/qt-*.patch)
    otisk_soubory=()
    druh=wasm

    pred_konfiguraci() {
        emsdk "$1/emsdk"
        export EMSDK=$1/emsdk EMSCRIPTEN=$emscripten
        # emscripten's own tools under node need Debian's node modules.
        export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    }
    # The program's build finds emscripten through the prefix's own stand-in.
    po_instalaci() { emsdk "$1/emsdk"; }

    # shellcheck source=../tools/qt_ze_zdroje.sh
    . "$koren/tools/qt_ze_zdroje.sh"
    postav_qt_ze_zdroje
}

hlavni "$@"
