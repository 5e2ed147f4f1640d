# SPDX-FileCopyrightText: 2026 Ravelka contributors
# SPDX-License-Identifier: MIT
#
# make run    install what is missing, build, start the program
# make check  the quick loop while working: the plain build and its tests
# make test   install what is missing, build, run every test (plain, clang-tidy, ASan+UBSan, TSan, fuzz)
# make bench  build and run the benchmarks (Release)
# make package  build the .deb in build/

DEBIAN_PACKAGES := cmake g++ make pkg-config qt6-base-dev qt6-translations-l10n \
	xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core \
	clang clang-tidy libclang-rt-14-dev libbenchmark-dev util-linux \
	desktop-file-utils appstream lintian dpkg-dev file man-db
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
CTEST := ctest --output-on-failure --no-tests=error -j $(JOBS)

.PHONY: all deps build run check test test-plain lint test-asan test-tsan test-fuzz bench package clean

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

test: test-plain lint test-asan test-tsan test-fuzz

test-plain: build
	cd build && $(CTEST)

# clang-tidy over src/ with the checks of .clang-tidy and the plain build's
# compile database; any warning fails.
lint: build
	@echo "clang-tidy over src/"
	@find src -name '*.cpp' | sort | xargs -P $(JOBS) -n 1 clang-tidy -p build --quiet 2>build/clang-tidy.log; \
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
	cmake --build build-tsan -j $(JOBS) --target test_pocetcelkem test_zavreni ridic_zavreni test_signaly ridic_signaly
	cd build-tsan && $(CTEST) -L vlakna

# libFuzzer targets need clang.
test-fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DRAVELKA_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build build-fuzz -j $(JOBS)
	cd build-fuzz && $(CTEST) -L fuzz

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
	rm -rf build build-asan build-tsan build-fuzz build-bench
