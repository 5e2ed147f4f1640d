# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# make run    install what is missing, build, start the program
# make check  the quick loop while working: the plain build and its tests
# make test   install what is missing, build, run every test (plain, clang-tidy, ASan+UBSan, TSan,
#             fuzz, Windows under wine)
# make bench  build and run the benchmarks (Release)
# make package  build the .deb in build/
# make windows  build ravelka.exe and its zip in build-win/ (a static Qt for
#               Windows is built once per machine into the user's cache)

DEBIAN_PACKAGES := cmake g++ make pkg-config qt6-base-dev qt6-translations-l10n \
	xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core libxkbcommon-dev \
	clang clang-tidy libclang-rt-14-dev libbenchmark-dev util-linux \
	desktop-file-utils appstream lintian dpkg-dev file man-db \
	at-spi2-core python3-pyatspi dbus-daemon dbus-bin procps
# The Windows build: cross compilers, wine for its tests, the static Qt's build.
WINDOWS_PACKAGES := mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 fonts-wine \
	doctest-dev zip ninja-build perl patch
DEBIAN_PACKAGES += $(WINDOWS_PACKAGES)
# The screen-reader test: Orca speaking through a speech-dispatcher of its own,
# in a Czech locale the test compiles from the locales package's sources.
ORCA_PACKAGES := orca speech-dispatcher locales
DEBIAN_PACKAGES += $(ORCA_PACKAGES)
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
CTEST := ctest --output-on-failure --no-tests=error -j $(JOBS)

.PHONY: all deps build run check test test-plain lint test-asan test-tsan test-fuzz test-windows windows bench package clean

all: build

# Elsewhere than on Debian nothing can be checked: say so and go on.
deps:
	@if ! command -v dpkg-query >/dev/null 2>&1; then \
		echo "deps: no dpkg-query here, so these were not checked (install them yourself):"; \
		echo "  $(DEBIAN_PACKAGES)"; \
		exit 0; \
	fi; \
	missing=""; \
	for p in $(DEBIAN_PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		if [ "$$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi; \
		$$sudo apt-get update && DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

run: build
	./build/ravelka

check: test-plain

test: test-plain lint test-asan test-tsan test-fuzz test-windows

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

# The tests that run threads, under ThreadSanitizer.
test-tsan: deps
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DRAVELKA_SANITIZE=thread $(CMAKE_FLAGS)
	cmake --build build-tsan -j $(JOBS) --target test_pocetcelkem test_pocitadlo test_zavreni ridic_zavreni test_signaly ridic_signaly
	cd build-tsan && $(CTEST) -L vlakna

# libFuzzer targets need clang.
test-fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DRAVELKA_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build build-fuzz -j $(JOBS)
	cd build-fuzz && $(CTEST) -L fuzz

# Cross-compiled with mingw-w64 against the cached static Qt; its tests run
# under wine.
windows: deps
	qt=$$(win/postav_qt.sh $(JOBS)) && \
	cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=win/mingw64.cmake -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_PREFIX_PATH="$$qt" -DQT_HOST_PATH=/usr \
		-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
	cmake --build build-win -j $(JOBS)

test-windows: windows
	cd build-win && $(CTEST)

# -O2 as Debian builds its packages, so the figures are those of the program shipped.
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
		-DRAVELKA_BENCH=ON -DRAVELKA_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench/bench_damy
	./build-bench/bench/bench_start

package: build
	cd build && cpack -G DEB --config CPackConfig.cmake

clean:
	rm -rf build build-asan build-tsan build-fuzz build-bench build-win
