#!/usr/bin/env bash
# Start-up time of veltrom against the floor (an empty Qt Widgets main window), from launch to the
# mapping of the first window ("MC Veltrom - Main Menu"), under a private Xvfb without a window
# manager. Each program starts RUNS times (default 7), alternately, after one untimed start of each
# that warms the file cache; every start gets fresh HOME and XDG folders, and veltrom a fresh copy
# of its program folder. Prints every figure, the medians, the ratio and the machine's load.
# Usage: bench/startup.sh [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"
runs="${1:-7}"
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: bench/startup.sh [RUNS]" >&2; exit 2; }

source "$root/scripts/ensure-packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" xvfb libxcb1-dev libbenchmark-dev
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DVELTROM_BENCH=ON >/dev/null
cmake --build "$build" -j2 --target veltrom veltrom-sound startup_floor startup_timer >/dev/null

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# -displayfd picks a free display and writes its number once the server is ready.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(head -n 1 "$work/display")"

program_folder() {
    local folder
    folder="$(mktemp -d "$work/program.XXXXXX")"
    cp "$build/veltrom" "$build/veltrom-sound.so" "$build/TIPOFDAY.TIP" "$build/score_marks.dat" "$folder/"
    cp -r "$build/SE" "$folder/"
    mkdir "$folder/MCV Files"
    cp "$build/MCV Files/db_vezuder.mcv" "$folder/MCV Files/"
    echo "$folder"
}

# Prints startup_timer's lines (mapped_ms=, and the floor's own exposed_ms=).
timed_start() {
    local home
    home="$(mktemp -d "$work/home.XXXXXX")"
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home" \
        "$build/bench/startup_timer" "$@" 2>>"$work/programs.log" ||
        { echo "start failed: $*" >&2; tail -n 20 "$work/programs.log" >&2; exit 1; }
}
floor_start() { timed_start --let-exit "Veltrom start-up floor" "$build/bench/startup_floor"; }
veltrom_start() { timed_start "MC Veltrom - Main Menu" "$(program_folder)/veltrom"; }
value_of() { sed -n "s/^$1=//p"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
floor_start >/dev/null
veltrom_start >/dev/null
: >"$work/floor_mapped"; : >"$work/floor_exposed"; : >"$work/veltrom_mapped"
for run in $(seq 1 "$runs"); do
    floor="$(floor_start)"
    veltrom="$(veltrom_start)"
    value_of mapped_ms <<<"$floor" >>"$work/floor_mapped"
    value_of exposed_ms <<<"$floor" >>"$work/floor_exposed"
    value_of mapped_ms <<<"$veltrom" >>"$work/veltrom_mapped"
    printf 'run %d: floor mapped %s ms (exposed %s ms), veltrom Main Menu mapped %s ms\n' "$run" \
        "$(tail -n 1 "$work/floor_mapped")" "$(tail -n 1 "$work/floor_exposed")" "$(tail -n 1 "$work/veltrom_mapped")"
    rm -rf "$work"/program.* "$work"/home.*
done
echo "load after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
floor_median="$(median <"$work/floor_mapped")"
veltrom_median="$(median <"$work/veltrom_mapped")"
echo "median of $runs: floor mapped $floor_median ms (exposed $(median <"$work/floor_exposed") ms)," \
    "veltrom Main Menu mapped $veltrom_median ms"
awk -v v="$veltrom_median" -v f="$floor_median" 'BEGIN { printf "veltrom / floor: %.2f\n", v / f }'
