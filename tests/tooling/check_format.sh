#!/usr/bin/env bash
# Fails, listing the files, when a C++ source of the project is not formatted as its .clang-format says.
# Checks the files git tracks, or every *.cpp and *.h under src/, tests/ and bench/ outside a git checkout.
# Usage: check_format.sh SOURCE_ROOT [CLANG_FORMAT]
set -euo pipefail

root=$1
clang_format=${2:-clang-format}
cd "$root"
if ! command -v "$clang_format" >/dev/null; then
    echo "$clang_format not found: install the Debian package clang-format (test.sh does)." >&2
    exit 1
fi

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    while IFS= read -r -d '' file; do
        # A file deleted but not yet committed is still listed.
        [ -f "$file" ] && files+=("$file")
    done < <(git ls-files -z -- '*.cpp' '*.h')
else
    while IFS= read -r -d '' file; do
        files+=("$file")
    done < <(find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null | sort -z)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "No C++ source found under $root: the check would prove nothing." >&2
    exit 1
fi

# One run over all files; clang-format names each file it would change in a "file:line:col: error:" line.
status=0
report=$(printf '%s\0' "${files[@]}" | xargs -0 "$clang_format" --dry-run -Werror --style=file 2>&1 >/dev/null) ||
    status=$?
mapfile -t unformatted < <(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: .*/\1/p' <<<"$report" | sort -u)
if [ $status -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
    echo "$clang_format failed:"
    echo "$report"
    exit 1
fi
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not formatted as .clang-format says (run scripts/format.sh):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "${#files[@]} files formatted as .clang-format says."
