#!/usr/bin/env bash
# Builds the benchmarks optimised in their own tree and runs them; arguments go to each benchmark.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/ensure-packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DVELTROM_BENCH=ON -DVELTROM_TESTS=OFF
cmake --build "$root/build-bench" -j2 --target bench_database bench_richtext
"$root/build-bench/bench/bench_database" "$@"
# Rendering needs a QApplication; the offscreen platform needs no display.
QT_QPA_PLATFORM=offscreen "$root/build-bench/bench/bench_richtext" "$@"
cmake --build "$root/build-bench" -j2 --target bench_designer bench_designer_window bench_tools
"$root/build-bench/bench/bench_designer" "$@"
QT_QPA_PLATFORM=offscreen "$root/build-bench/bench/bench_designer_window" "$@"
QT_QPA_PLATFORM=offscreen "$root/build-bench/bench/bench_tools" "$@"
# The results need PostgreSQL's programs for their private server, as the tests do.
ensure_packages postgresql
cmake --build "$root/build-bench" -j2 --target bench_results bench_results_window
"$root/build-bench/bench/bench_results" "$@"
QT_QPA_PLATFORM=offscreen "$root/build-bench/bench/bench_results_window" "$@"
