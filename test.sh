#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer (in build-test/) and runs every test,
# quick and long (`ctest --test-dir build-test -L quick` runs only the quick ones).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVELTROM_SANITIZE=ON
cmake --build build-test --parallel "$(nproc)"
# Every test also fails on a leak (LeakSanitizer).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# The results' tests run on a real PostgreSQL server, installed above: they fail rather than skip.
export VELTROM_REQUIRE_POSTGRES=1
ctest --test-dir build-test --output-on-failure --timeout 300
# Last, the Debian package built, installed, started, opened from a file and removed again.
scripts/package-check.sh
