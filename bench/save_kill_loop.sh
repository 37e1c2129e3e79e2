#!/usr/bin/env bash
# Kills database saves with SIGKILL at random moments, many times over, and counts what each
# kill left: the old file, the new one, a torn or a missing file, leftover temporary files.
#
#   bench/save_kill_loop.sh [RUNS] [save|header|both] [ITEMS] [SEED]
#
# RUNS kills per kind of save (default 1000); "save" writes a whole database, "header" rewrites
# the header of one (default both). ITEMS sizes the generated database (default 20000, some
# 12 MB). Half the kills fall anywhere in the child's measured lifetime, half within its save.
# The files live under TMPDIR; torn files are kept in the build tree for a look.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-1000}"
kinds="${2:-both}"
items="${3:-20000}"
seed="${4:-$$}"
tree="$root/build-savekill"

cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DVELTROM_TESTS=ON -DVELTROM_BENCH=OFF >/dev/null
cmake --build "$tree" -j2 --target mcv_save_child >/dev/null
child="$tree/tests/data/mcv_save_child"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
folder="$work/MCV Files"
mkdir "$folder"
target="$folder/quiz.mcv"
"$child" expect "$work/old.mcv" 1 "$items"
"$child" expect "$work/new-save.mcv" 2 "$items"
"$child" expect "$work/new-header.mcv" 1 "$items" 2

# A sleep without a process of its own: a read that times out on a pipe that never delivers.
exec {never}<> <(:)
now_us() { echo "${EPOCHREALTIME/./}"; }
pause_us() {
    if (($1 > 0)); then
        read -r -t "$(printf '%d.%06d' $(($1 / 1000000)) $(($1 % 1000000)))" -u "$never" || true
    fi
}
random_below() { echo $(((RANDOM << 15 | RANDOM) % ($1 > 0 ? $1 : 1))); }
RANDOM="$seed"

run_kind() {
    local kind="$1"
    local -a args=(save "$target" 2 "$items")
    [[ $kind == header ]] && args=(header "$target" 2)
    local new="$work/new-$kind.mcv"

    # The lifetime and the moment the save starts: the middle of five whole runs.
    local -a lifetimes=() savings=()
    local start out finished
    for _ in 1 2 3 4 5; do
        cp "$work/old.mcv" "$target"
        start=$(now_us)
        out=$("$child" "${args[@]}")
        finished=$(now_us)
        cmp -s "$target" "$new" || { echo "a whole $kind run did not leave the expected file" >&2; exit 1; }
        lifetimes+=($((finished - start)))
        savings+=($((${out#saving } - start)))
    done
    local lifetime saving_at
    lifetime=$(printf '%s\n' "${lifetimes[@]}" | sort -n | sed -n 3p)
    saving_at=$(printf '%s\n' "${savings[@]}" | sort -n | sed -n 3p)

    local old_count=0 new_count=0 torn=0 missing=0 leftovers=0 listed=0 aimed=0 run delay pid entry name
    shopt -s nullglob dotglob
    for ((run = 0; run < runs; ++run)); do
        if ((run % 2 == 0)); then
            delay=$(random_below "$lifetime")
        else
            delay=$((saving_at + $(random_below $((lifetime - saving_at)))))
            aimed=$((aimed + 1))
        fi
        cp "$work/old.mcv" "$target"
        start=$(now_us)
        "$child" "${args[@]}" >/dev/null 2>&1 &
        pid=$!
        pause_us $((delay - ($(now_us) - start)))
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true

        if [[ ! -e $target ]]; then
            missing=$((missing + 1))
        elif cmp -s "$target" "$work/old.mcv"; then
            old_count=$((old_count + 1))
        elif cmp -s "$target" "$new"; then
            new_count=$((new_count + 1))
        else
            torn=$((torn + 1))
            cp "$target" "$tree/torn-$kind-$run.mcv"
            echo "run $run: torn after $delay us, kept as $tree/torn-$kind-$run.mcv" >&2
        fi
        for entry in "$folder"/*; do
            [[ $entry == "$target" ]] && continue
            leftovers=$((leftovers + 1))
            name="${entry##*/}"
            [[ ${name,,} == *.mcv ]] && listed=$((listed + 1))
            rm -f -- "$entry"
        done
    done
    shopt -u nullglob dotglob

    echo "$kind: lifetime $lifetime us, saving from $saving_at us"
    echo "$kind: runs: $runs ($aimed aimed within the save)," \
        "killed before the rename (old): $old_count, after the rename (new): $new_count," \
        "torn: $torn, missing: $missing, leftover temporary files: $leftovers" \
        "(named like a database: $listed)"
}

case "$kinds" in
save | header) run_kind "$kinds" ;;
both) run_kind save && run_kind header ;;
*) echo "usage: $0 [RUNS] [save|header|both] [ITEMS] [SEED]" >&2 && exit 64 ;;
esac
