#!/usr/bin/env bash
# Fails when a source of a _core library includes a widget header, directly or through a header of
# the project: the core libraries hold the plain logic and link Qt Core alone.
# Usage: check_core_includes.sh SOURCE_ROOT BINARY_ROOT SOURCE_LIST WIDGET_HEADER_DIR...
# SOURCE_LIST has one line per source: target, the target's folder and the source, tab-separated.
# A WIDGET_HEADER_DIR is a Qt module's include folder (QtWidgets, ...): any header in it counts.
set -euo pipefail

root=$(realpath "$1")
binary_root=$(realpath -m "$2")
list=$3
shift 3
widget_dirs=("$@")

declare -a queue=()         # files still to read, as "file<TAB>the core source that led there"
declare -A seen=()
declare -A search_dirs=()   # where a quoted include may be found: every core source's folder
offences=()

while IFS=$'\t' read -r _target folder source; do
    [ -n "$source" ] || continue
    [[ $source == /* ]] || source="$folder/$source"
    [[ $source != */../* && $source != */./* ]] || source=$(realpath -m "$source")
    # Sources the build generates (moc) are not ours to check.
    [[ $source == "$root"/* && $source != "$binary_root"/* ]] || continue
    [ -f "$source" ] || continue
    search_dirs["${source%/*}"]=1
    queue+=("$source"$'\t'"$source")
done <"$list"

if [ ${#queue[@]} -eq 0 ]; then
    echo "No core source found in $list: the check would prove nothing." >&2
    exit 1
fi

is_widget_header() {
    local name=$1 dir module
    for dir in "${widget_dirs[@]}"; do
        module=${dir##*/}
        if [[ $name == "$module" || $name == "$module"/* || -f "$dir/$name" ]]; then
            return 0
        fi
    done
    return 1
}

# Sets header to where a quoted include is found: beside the including file, or in a core folder.
find_project_header() {
    local name=$1 from_dir=$2 dir
    for dir in "$from_dir" "${!search_dirs[@]}"; do
        if [ -f "$dir/$name" ]; then
            header="$dir/$name"
            [[ $header != */../* && $header != */./* ]] || header=$(realpath -m "$header")
            return 0
        fi
    done
    return 1
}

relative() { echo "${1#"$root"/}"; }

for ((next = 0; next < ${#queue[@]}; next++)); do
    IFS=$'\t' read -r file origin <<<"${queue[next]}"
    [ -z "${seen[$file]:-}" ] || continue
    seen["$file"]=1
    where=$(relative "$file")
    [ "$file" == "$origin" ] || where="$(relative "$origin") (through $where)"
    while IFS= read -r line; do
        delimiter=${line:0:1}
        name=${line:1:${#line}-2}
        if [ "$delimiter" == "<" ]; then
            if is_widget_header "$name"; then
                offences+=("$where: #include <$name>")
            fi
        elif [[ ${name##*/} == frm*.h ]]; then
            offences+=("$where: #include \"$name\"")
        elif find_project_header "$name" "${file%/*}" && [[ $header == "$root"/* ]]; then
            queue+=("$header"$'\t'"$origin")
        fi
    done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"][^>"]+[>"]).*/\1/p' "$file")
done

if [ ${#offences[@]} -gt 0 ]; then
    echo "Core libraries must not include widget headers:"
    printf '  %s\n' "${offences[@]}"
    exit 1
fi
echo "${#seen[@]} files of the core libraries checked: no widget header."
