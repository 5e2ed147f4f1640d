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
# The prefix is keyed by the source version and the configure options, so a
# change of either builds a new one beside the old. The host Qt (/usr) gives
# moc, rcc and uic, so the source is the very version installed here.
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

    verze=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    # Only what the program uses. OpenGL stays: the wasm plugin of 6.4 draws
    # its windows through WebGL. Asyncify lets the one level of exec() that
    # Qt itself still opens (a spin box's context menu) suspend the page.
    volby=(
        -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
        -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1
        -DFEATURE_thread=ON
        -DBUILD_SHARED_LIBS=OFF
        -DCMAKE_BUILD_TYPE=Release
        -DQT_BUILD_EXAMPLES=OFF
        -DQT_BUILD_TESTS=OFF
        -DQT_HOST_PATH=/usr
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
        -DFEATURE_network=OFF
        -DFEATURE_sql=OFF
        -DFEATURE_dbus=OFF
        -DFEATURE_testlib=OFF
        -DFEATURE_printsupport=OFF
        -DFEATURE_concurrent=OFF
        -DFEATURE_xml=OFF
        -DFEATURE_jpeg=OFF
        -DFEATURE_icu=OFF
        -DFEATURE_glib=OFF
        -DFEATURE_zstd=OFF
        -DFEATURE_system_zlib=OFF
        -DFEATURE_system_png=OFF
        -DFEATURE_system_pcre2=OFF
        -DFEATURE_system_harfbuzz=OFF
        -DFEATURE_system_freetype=OFF
        -DFEATURE_system_doubleconversion=OFF
    )
    prekladac=$(emcc --version | head -n 1)
    zaplaty=("$koren"/web/qt-*.patch)
    otisk=$( { printf '%s\n' "$verze" "$prekladac" "${volby[@]}"; cat "${zaplaty[@]}"; } \
        | sha256sum | cut -c1-12)

    cache=${XDG_CACHE_HOME:-$HOME/.cache}/ravelka
    cil=$cache/qt6-wasm-static-${verze//[^A-Za-z0-9.+-]/_}-$otisk
    mkdir -p "$cache"

    hotovo() { [ -f "$cil/.hotovo" ] && [ -f "$cil/lib/cmake/Qt6/Qt6Config.cmake" ]; }
    if hotovo; then
        echo "$cil"
        exit 0
    fi

    # One build at a time per cache; whoever waits finds the finished prefix.
    exec 9>"$cil.lock"
    if ! flock -n 9; then
        echo "Waiting for another build of $cil ..." >&2
        flock 9
    fi
    if hotovo; then
        echo "$cil"
        exit 0
    fi

    prace=$cil.prace
    rm -rf "$cil" "$prace/build"
    mkdir -p "$prace/apt/lists/partial" "$prace/apt/cache/archives/partial" "$prace/apt/zdroje.d"

    # A deb-src list of our own, from the machine's own binary sources; the
    # system's sources and lists stay untouched, and root is not needed.
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
    done > "$prace/apt/zdroje.list"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$f" > "$prace/apt/zdroje.d/$(basename "$f")"
    done
    apt_volby=(
        -o "Dir::Etc::sourcelist=$prace/apt/zdroje.list"
        -o "Dir::Etc::sourceparts=$prace/apt/zdroje.d"
        -o "Dir::State::Lists=$prace/apt/lists"
        -o "Dir::Cache=$prace/apt/cache"
    )
    # apt drops root to _apt for downloads, which cannot enter root's home.
    [ "$(id -u)" -eq 0 ] && apt_volby+=(-o "APT::Sandbox::User=root")

    # A source unpacked by an earlier, failed build is used again.
    if [ ! -f "$prace/zdroj/.rozbaleno" ]; then
        echo "Fetching the source of qt6-base $verze ..." >&2
        rm -rf "$prace/zdroj"
        mkdir -p "$prace/zdroj"
        apt-get "${apt_volby[@]}" -qq update >&2
        (cd "$prace/zdroj" && apt-get "${apt_volby[@]}" -qq source "qt6-base=$verze" >&2)
        for z in "${zaplaty[@]}"; do
            patch -d "$prace/zdroj"/qt6-base-*/ -p1 --forward --quiet < "$z"
        done
        touch "$prace/zdroj/.rozbaleno"
    fi
    zdroj=$(find "$prace/zdroj" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$zdroj" ] || { echo "No source tree from apt-get source" >&2; exit 1; }

    emsdk "$prace/emsdk"
    export EMSDK=$prace/emsdk EMSCRIPTEN=$emscripten
    # emscripten's own tools under node need Debian's node modules.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

    echo "Configuring and building a static Qt for WebAssembly in $prace (a few minutes) ..." >&2
    cmake -S "$zdroj" -B "$prace/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$cil" \
        "${volby[@]}" > "$prace/configure.log" 2>&1 \
        || { tail -n 60 "$prace/configure.log" >&2; exit 1; }
    cmake --build "$prace/build" -j "$jobs" > "$prace/build.log" 2>&1 \
        || { grep -m 20 -B 5 -A 20 'FAILED\|error:' "$prace/build.log" >&2 || tail -n 60 "$prace/build.log" >&2; exit 1; }
    cmake --install "$prace/build" > "$prace/install.log" 2>&1 \
        || { tail -n 40 "$prace/install.log" >&2; exit 1; }

    emsdk "$cil/emsdk"
    { echo "$verze"; echo "$prekladac"; printf '%s\n' "${volby[@]}"; } > "$cil/.hotovo"
    rm -rf "$prace"
    echo "$cil"
}

hlavni "$@"
