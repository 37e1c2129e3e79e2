#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each over its seed corpus.
#   tests/fuzz/run.sh [SECONDS] [TARGET...]     (default: 600 seconds, every target)
# FUZZ_JOBS=N runs N targets at a time. The grown corpus stays in build-fuzz/corpus/<target>/;
# a crashing, leaking or hanging input is written to build-fuzz/findings/ and the script fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/ensure-packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev

seconds="${1:-600}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(database markup text_matches paste generator grade_table tips import json_database quiz_run)
fi

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVELTROM_FUZZ=ON -DVELTROM_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/findings" "$build/logs"
run_one() {
    local target="$1"
    mkdir -p "$build/corpus/$target"
    # Seeds first on the command line: new inputs go into the first folder, the grown corpus.
    "$build/tests/fuzz/fuzz_$target" "$build/corpus/$target" "$root/tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target-" >"$build/logs/$target.log" 2>&1
}

export -f run_one
export build root seconds
status=0
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-1}" -I{} bash -c 'run_one {}' || status=1
for target in "${targets[@]}"; do
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" | grep -o '[0-9]*$' || echo "?")
    cov=$(grep -o 'cov: [0-9]*' "$build/logs/$target.log" | tail -1 || true)
    found=$(ls "$build/findings" | grep -c "^$target-" || true)
    echo "$target: $runs runs, $cov, corpus $(ls "$build/corpus/$target" | wc -l), findings $found"
done
exit $status
