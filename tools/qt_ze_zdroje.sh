#!/bin/bash
# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# What win/postav_qt.sh and web/postav_qt.sh share: a static Qt from Debian's
# own qt6-base source, of the very version installed here, built once per
# machine into the user's cache, with the configure options and the patches
# below. Sourced, not run. The caller sets
#
#   koren         the repository's root
#   druh          the prefix's name part (mingw64, wasm)
#   jobs          parallel build jobs
#   toolchain     the CMake toolchain file
#   prekladac     the compiler's version line
#   volby         its own configure options (an array)
#   zaplaty       its own patches to the source (an array); one named
#                 *-qt<major>.<minor>.patch fixes what only that Qt has and
#                 applies to that Qt only
#   otisk_soubory further files whose contents key the prefix (an array)
#
# and may define pred_konfiguraci and po_instalaci, which get the work folder
# and the prefix. postav_qt_ze_zdroje prints the prefix and exits.

# What a file gives the build: of a patch its hunks, of anything else its
# lines but the comments, so that a comment changes no key.
ucinny_obsah() {
    case $1 in
        *.patch) sed -n '/^--- /,$p' "$1" ;;
        *) grep -v '^[[:space:]]*#' "$1" | grep -v '^[[:space:]]*$' || true ;;
    esac
}

postav_qt_ze_zdroje() {
    # Only what the program uses, on both: Core, Gui and Widgets, static,
    # with Qt's own copies of the libraries they need.
    volby=(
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
        -DFEATURE_icu=OFF
        -DFEATURE_glib=OFF
        -DFEATURE_zstd=OFF
        -DFEATURE_system_zlib=OFF
        -DFEATURE_system_png=OFF
        -DFEATURE_system_pcre2=OFF
        -DFEATURE_system_harfbuzz=OFF
        -DFEATURE_system_freetype=OFF
        -DFEATURE_system_doubleconversion=OFF
        "${volby[@]}"
    )
    # The colour picker's custom colours stay in the program on both.
    zaplaty=("$koren/tools/qt-vlastni-barvy.patch" "${zaplaty[@]}")

    verze=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    # 6.4.2+dfsg-10 -> 6.4: a patch for one Qt only is left out on the others.
    rada=$(echo "$verze" | sed -E 's/^([0-9]+:)?([0-9]+\.[0-9]+).*/\2/')
    vybrane=()
    for z in "${zaplaty[@]}"; do
        case $(basename "$z") in
            *-qt[0-9]*.[0-9]*.patch)
                pro=$(basename "$z" .patch)
                [ "${pro##*-qt}" = "$rada" ] || continue ;;
        esac
        vybrane+=("$z")
    done
    zaplaty=("${vybrane[@]}")
    # A change of the version, the compiler, an option (in any order), a patch
    # or another keyed file builds a new prefix beside the old.
    otisk=$( {
        printf '%s\n' "$verze" "$prekladac"
        printf '%s\n' "${volby[@]}" | LC_ALL=C sort
        for f in "${zaplaty[@]}" "${otisk_soubory[@]}"; do ucinny_obsah "$f"; done
    } | sha256sum | cut -c1-12)

    cache=${XDG_CACHE_HOME:-$HOME/.cache}/ravelka
    cil=$cache/qt6-$druh-static-${verze//[^A-Za-z0-9.+-]/_}-$otisk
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
            # A patch made for another Qt stops here, naming itself.
            if ! vystup=$(patch -d "$prace/zdroj"/qt6-base-*/ -p1 --forward --quiet < "$z" 2>&1); then
                echo "$vystup" >&2
                echo "The patch $z does not apply to the source of qt6-base $verze: it needs a version for that Qt." >&2
                exit 1
            fi
        done
        touch "$prace/zdroj/.rozbaleno"
    fi
    zdroj=$(find "$prace/zdroj" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    [ -n "$zdroj" ] || { echo "No source tree from apt-get source" >&2; exit 1; }

    if declare -F pred_konfiguraci >/dev/null; then pred_konfiguraci "$prace"; fi

    echo "Configuring and building a static Qt ($druh) in $prace (a few minutes) ..." >&2
    cmake -S "$zdroj" -B "$prace/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$cil" \
        "${volby[@]}" > "$prace/configure.log" 2>&1 \
        || { tail -n 60 "$prace/configure.log" >&2; exit 1; }
    cmake --build "$prace/build" -j "$jobs" > "$prace/build.log" 2>&1 \
        || { grep -m 20 -B 5 -A 20 'FAILED\|error:' "$prace/build.log" >&2 || tail -n 60 "$prace/build.log" >&2; exit 1; }
    cmake --install "$prace/build" > "$prace/install.log" 2>&1 \
        || { tail -n 40 "$prace/install.log" >&2; exit 1; }

    if declare -F po_instalaci >/dev/null; then po_instalaci "$cil"; fi
    { echo "$verze"; echo "$prekladac"; printf '%s\n' "${volby[@]}"; } > "$cil/.hotovo"
    rm -rf "$prace"
    echo "$cil"
    exit 0
}

