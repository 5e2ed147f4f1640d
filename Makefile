# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# make run    install what building needs, build the program, start it
# make check  the quick loop while working: the plain build and its tests but
#             the screen reader's and the install and package checks
# make test   every test: all of the plain build's, clang-tidy over src/
#             (make lint), the suite under ASan+UBSan (make test-asan), the
#             threaded tests under TSan (make test-tsan), the fuzzer (make
#             test-fuzz), the Windows build's tests under wine (make
#             test-windows), the web build's in headless Chromium (make
#             test-web), and make check and make package again in a Debian 13
#             root (make test-debian13)
# Each installs the Debian packages it needs that are missing.
# make bench  build and run the benchmarks (Release)
# make package  build the .deb in build/
# make windows  build ravelka.exe and its zip in build-win/ (a static Qt for
#               Windows is built once per machine into the user's cache)
# make web      build the page for the browser in build-web/ (a static Qt for
#               WebAssembly is built once per machine into the user's cache);
#               build-web/site/ holds exactly the files to publish
# make web-serve  serve build-web/site/ on http://127.0.0.1:$(PORT)/ as a good
#               static host would: compressed, with validators and the
#               headers the page's threads need
# make mark-tools-auto  the Debian packages these goals installed, marked as
#               installed automatically, for apt-get autoremove to remove

# The Debian packages, in sets by what needs them. Each goal installs the sets
# it needs (the table below) in one apt-get run, and nothing when they are all
# there (tools/doinstaluj.sh). A new tool goes into the set of what uses it;
# the table is expanded late, so a set may also grow further down.
#
# Building and running the program.
BUILD_PACKAGES := cmake g++ make qt6-base-dev qt6-translations-l10n
# Building the test suite at all: some of its tests reach Qt's private API
# (the placing test changes the offscreen screen's size through it), whose
# link needs xkbcommon's headers. Without them cmake leaves the suite out.
SUITE_PACKAGES := qt6-base-private-dev libxkbcommon-dev
# The tests of make check: Xvfb, xdotool and ImageMagick for the end-to-end
# tests, AT-SPI on a private bus for the accessibility one, and libSM for the
# log-off test's own X11 session manager.
CHECK_PACKAGES := $(SUITE_PACKAGES) pkg-config \
	xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core python3 \
	at-spi2-core python3-pyatspi dbus-daemon dbus-bin procps libsm-dev
# The screen reader's tests, of the program and of the page: Orca on a private
# AT-SPI bus under Xvfb, speaking through a speech-dispatcher of its own, in a
# Czech locale the test compiles from the locales package's sources, one run
# at a time (flock, util-linux).
ORCA_PACKAGES := xvfb xauth xdotool x11-utils imagemagick at-spi2-core dbus-daemon dbus-bin \
	procps orca speech-dispatcher locales util-linux
# Every test of the plain build: those of make check; the screen reader's;
# the install and package checks with the distribution's tools.
TEST_PACKAGES := $(CHECK_PACKAGES) $(ORCA_PACKAGES) \
	desktop-file-utils appstream lintian dpkg-dev file man-db
# The test of the message tools/doinstaluj.sh gives a user of sudo.
TEST_PACKAGES += sudo
# clang-tidy over the plain build's compile database.
LINT_PACKAGES := clang-tidy python3
# The fuzzer: clang with its libFuzzer run-time.
FUZZ_PACKAGES := clang libclang-rt-dev
# make windows: the one cross compiler it uses (64-bit, posix threads), the
# static Qt's build from Debian's source, the icon, the zip, the doctest tests.
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix ninja-build perl patch dpkg-dev \
	imagemagick zip doctest-dev
# The Windows build's tests: wine, and for the zip's test its listing and the
# icon resources of the program.
WINE_PACKAGES := wine wine64 fonts-wine unzip icoutils
# make web: Debian's emscripten with binaryen and node for its tools, the
# static Qt's build from Debian's source, brotli and gzip for the site's
# compressed copies.
WEB_PACKAGES := emscripten binaryen nodejs ninja-build patch dpkg-dev python3 brotli gzip
# The web build's tests: the page in headless Chromium, in a Chromium window
# under Xvfb for the keyboard's test, its keys sent with xdotool and the screen
# taken with ImageMagick, and in a Chromium window read by Orca.
WEB_TEST_PACKAGES := chromium python3 xvfb xdotool imagemagick $(ORCA_PACKAGES)
# make bench: Google Benchmark; emscripten and node for the browser's kernel beside
# the native ones.
BENCH_PACKAGES := libbenchmark-dev emscripten binaryen nodejs
# make test-debian13: the Debian 13 root it makes.
DEBIAN13_PACKAGES := debootstrap
# cpack's .deb: dpkg-shlibdeps and file.
PACKAGE_PACKAGES := dpkg-dev file

PACKAGES.all = $(BUILD_PACKAGES)
PACKAGES.build = $(BUILD_PACKAGES)
PACKAGES.run = $(BUILD_PACKAGES)
PACKAGES.check = $(BUILD_PACKAGES) $(CHECK_PACKAGES)
PACKAGES.test-plain = $(BUILD_PACKAGES) $(TEST_PACKAGES)
PACKAGES.lint = $(BUILD_PACKAGES) $(LINT_PACKAGES)
PACKAGES.test-asan = $(PACKAGES.test-plain)
PACKAGES.test-tsan = $(BUILD_PACKAGES) $(SUITE_PACKAGES)
PACKAGES.test-fuzz = $(BUILD_PACKAGES) $(FUZZ_PACKAGES)
PACKAGES.windows = $(BUILD_PACKAGES) $(WINDOWS_PACKAGES)
PACKAGES.test-windows = $(BUILD_PACKAGES) $(TEST_PACKAGES) $(WINDOWS_PACKAGES) $(WINE_PACKAGES)
PACKAGES.web = $(BUILD_PACKAGES) $(WEB_PACKAGES)
PACKAGES.web-serve = $(PACKAGES.web)
PACKAGES.test-web = $(PACKAGES.web) $(WEB_TEST_PACKAGES)
PACKAGES.test = $(PACKAGES.test-plain) $(PACKAGES.lint) $(PACKAGES.test-fuzz) \
	$(PACKAGES.test-windows) $(PACKAGES.test-web) $(DEBIAN13_PACKAGES)
PACKAGES.test-debian13 = $(DEBIAN13_PACKAGES)
PACKAGES.bench = $(BUILD_PACKAGES) $(BENCH_PACKAGES)
PACKAGES.package = $(BUILD_PACKAGES) $(PACKAGE_PACKAGES)
PACKAGES.deps = $(BUILD_PACKAGES) $(TEST_PACKAGES) $(LINT_PACKAGES) $(FUZZ_PACKAGES) \
	$(WINDOWS_PACKAGES) $(WINE_PACKAGES) $(WEB_PACKAGES) $(WEB_TEST_PACKAGES) \
	$(BENCH_PACKAGES) $(PACKAGE_PACKAGES) $(DEBIAN13_PACKAGES)
# What the goals of this run need together; plain make is make all.
NEEDED_PACKAGES = $(foreach goal,$(or $(MAKECMDGOALS),all),$(PACKAGES.$(goal)))

JOBS ?= $(shell nproc)
PORT ?= 8000
CMAKE_FLAGS ?=
CTEST := ctest --output-on-failure --no-tests=error -j $(JOBS)

.PHONY: all deps napred build run check test test-plain lint test-asan test-tsan test-fuzz test-windows windows web web-serve test-web test-debian13 bench package mark-tools-auto clean

all: build

# Every goal that builds depends on this, so it runs once, first.
deps:
	@sh tools/doinstaluj.sh $(NEEDED_PACKAGES)

CONFIGURE_PLAIN := cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps
	$(CONFIGURE_PLAIN)
	cmake --build build -j $(JOBS)

# Only the program: the window comes as soon as it is linked; the tests are
# built by make check.
run: deps
	$(CONFIGURE_PLAIN)
	cmake --build build -j $(JOBS) --target ravelka
	./build/ravelka

# The tests of the plain build but the screen reader's (slow, and Orca's own
# packages) and the install and package checks (the distribution's tools).
check: build
	cd build && $(CTEST) -LE '^(orca|instalace)$$'

test: napred test-plain lint test-asan test-tsan test-fuzz test-windows test-web test-debian13

# The static Qts and the Debian 13 root, made ahead in the background while the
# first parts run; the goals that need them wait for them (tools/napred.sh).
napred: deps
	@tools/napred.sh $(JOBS) $$PPID

test-plain: build
	cd build && $(CTEST)

# clang-tidy over src/ with the checks of .clang-tidy and the plain build's
# compile database; any warning fails. The sources are those the database
# compiles, so the Win32 half of the platform layer is left out here.
lint: build
	@echo "clang-tidy over src/"
	@python3 -c 'import json, os; print("\n".join(sorted({os.path.relpath(e["file"]) for e in json.load(open("build/compile_commands.json"))})))' \
		| grep '^src/.*\.cpp$$' | xargs -P $(JOBS) -n 1 clang-tidy -p build --quiet 2>build/clang-tidy.log; \
	status=$$?; grep -v 'warnings\? generated\.$$' build/clang-tidy.log >&2; exit $$status

# The suite again under AddressSanitizer and UndefinedBehaviorSanitizer, all
# but the install and package tests, which take the build's binary as shipped.
test-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DRAVELKA_SANITIZE=address,undefined $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && $(CTEST)

# The tests that run threads (label vlakna), under ThreadSanitizer; testy_vlakna
# builds what they run.
test-tsan: deps
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DRAVELKA_SANITIZE=thread $(CMAKE_FLAGS)
	cmake --build build-tsan -j $(JOBS) --target testy_vlakna
	cd build-tsan && $(CTEST) -L '^vlakna$$'

# libFuzzer targets need clang.
test-fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DRAVELKA_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build build-fuzz -j $(JOBS)
	cd build-fuzz && $(CTEST) -L fuzz

# Cross-compiled with mingw-w64 against the cached static Qt; its tests run
# under wine. Debian's qt6-base 6.8 source skips linking the plugins by default
# (its enable_skip_plugins.patch), and a static exe without its platform
# plugin does not start: both builds turn that back off.
windows: deps
	qt=$$(win/postav_qt.sh $(JOBS)) && \
	cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=win/mingw64.cmake -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_PREFIX_PATH="$$qt" -DQT_HOST_PATH=/usr \
		-DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
		-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
	cmake --build build-win -j $(JOBS)

test-windows: windows
	cd build-win && $(CTEST)

# emscripten against the cached static Qt for WebAssembly; Qt's CMake finds
# emscripten through the emsdk stand-in in that Qt's prefix.
WEB_ENV = EMSDK="$$qt/emsdk" EMSCRIPTEN=/usr/share/emscripten NODE_PATH=/usr/share/nodejs
# A build folder configured against another cached Qt (a patch changed) is
# configured afresh: CMake keeps the Qt packages it found in its cache.
web: deps
	qt=$$(web/postav_qt.sh $(JOBS)) && \
	{ grep -qsxF "Qt6_DIR:PATH=$$qt/lib/cmake/Qt6" build-web/CMakeCache.txt || rm -f build-web/CMakeCache.txt; } && \
	$(WEB_ENV) cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_TOOLCHAIN_FILE="$$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_HOST_PATH=/usr \
		-DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
		-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake && \
	$(WEB_ENV) cmake --build build-web -j $(JOBS)

web-serve: web
	python3 web/server.py --port $(PORT) build-web/site

test-web: web
	cd build-web && $(CTEST)

# The quick loop (make check, make package) again on Debian 13, in a root made
# with debootstrap once into the user's cache and upgraded at later runs.
test-debian13: deps
	tools/debian13.sh $(JOBS)

# -O2 as Debian builds its packages, so the figures are those of the program shipped.
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
		-DRAVELKA_BENCH=ON -DRAVELKA_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench/bench_damy
	./build-bench/bench/bench_jadra
	./build-bench/bench/bench_start

package: build
	cd build && cpack -G DEB --config CPackConfig.cmake

# The Debian packages the goals installed for this user, marked as installed
# automatically: apt-get autoremove then removes them.
mark-tools-auto:
	@sh tools/vrat_nastroje.sh

clean:
	rm -rf build build-asan build-tsan build-fuzz build-bench build-win build-web
