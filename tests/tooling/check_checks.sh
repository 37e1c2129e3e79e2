#!/usr/bin/env bash
# The two source checks on small made-up trees: each must pass a sound tree and fail, naming the file,
# on each kind of fault it is there to catch.
# Usage: check_checks.sh TOOLING_DIR CLANG_FORMAT_STYLE CLANG_FORMAT WIDGET_HEADER_DIR...
set -uo pipefail
tooling=$1 style=$2 clang_format=$3
shift 3
widget_dirs=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME EXIT_CODE TEXT COMMAND...: the command must exit with EXIT_CODE and print TEXT.
expect() {
    local name=$1 code=$2 text=$3 output status=0
    shift 3
    output=$("$@" 2>&1) || status=$?
    if [ "$status" -ne "$code" ] || ! grep -qF -- "$text" <<<"$output"; then
        echo "FAIL $name: exit $status (expected $code), output:"
        sed 's/^/    /' <<<"$output"
        failures=$((failures + 1))
    else
        echo "PASS $name"
    fi
}

# core_case NAME EXIT_CODE TEXT FILE=CONTENT...: a tree whose core library is Logic.cpp and Logic.h.
core_case() {
    local name=$1 code=$2 text=$3 tree="$work/$1" entry
    shift 3
    mkdir -p "$tree/src/core" "$tree/build"
    printf '#include <QString>\n#include "Logic.h"\n' >"$tree/src/core/Logic.cpp"
    printf '#include <QList>\n' >"$tree/src/core/Logic.h"
    for entry in "$@"; do
        mkdir -p "$(dirname "$tree/${entry%%=*}")"
        printf '%b' "${entry#*=}" >"$tree/${entry%%=*}"
    done
    printf 'logic_core\t%s\tLogic.cpp\nlogic_core\t%s\tLogic.h\n' "$tree/src/core" "$tree/src/core" >"$tree/list"
    # A source the build generates (moc) is skipped.
    printf '#include <QWidget>\n' >"$tree/build/mocs_compilation.cpp"
    printf 'logic_core\t%s\t%s\n' "$tree/src/core" "$tree/build/mocs_compilation.cpp" >>"$tree/list"
    expect "core includes: $name" "$code" "$text" \
        bash "$tooling/check_core_includes.sh" "$tree" "$tree/build" "$tree/list" "${widget_dirs[@]}"
}

core_case sound 0 "no widget header"
core_case widget_class 1 "src/core/Logic.cpp: #include <QLabel>" \
    "src/core/Logic.cpp=#include <QString>\n#include <QLabel>\n"
core_case widget_module_path 1 "src/core/Logic.h: #include <QtWidgets/QDialog>" \
    "src/core/Logic.h=#include <QtWidgets/QDialog>\n"
core_case widget_module 1 "#include <QtWidgets>" "src/core/Logic.h=  #  include <QtWidgets>\n"
core_case widget_lower_case 1 "#include <qwidget.h>" "src/core/Logic.h=#include <qwidget.h>\n"
core_case form_header 1 "src/core/Logic.cpp: #include \"../ui/frmMain.h\"" \
    "src/core/Logic.cpp=#include \"../ui/frmMain.h\"\n"
core_case through_unlisted_header 1 "src/core/Logic.cpp (through src/core/Shown.h): #include <QWidget>" \
    "src/core/Logic.cpp=#include \"Shown.h\"\n" "src/core/Shown.h=#include <QWidget>\n"
core_case header_cycle 0 "no widget header" \
    "src/core/Logic.h=#include \"Other.h\"\n" "src/core/Other.h=#include \"Logic.h\"\n"

mkdir -p "$work/empty"
: >"$work/empty/list"
expect "core includes: empty list" 1 "would prove nothing" \
    bash "$tooling/check_core_includes.sh" "$work/empty" "$work/empty/build" "$work/empty/list" "${widget_dirs[@]}"

# Outside a git checkout the format check reads src/, tests/ and bench/.
format_tree="$work/format"
mkdir -p "$format_tree/src" "$format_tree/tests"
cp "$style" "$format_tree/.clang-format"
printf 'int answer() {\n    return 42;\n}\n' >"$format_tree/src/Sound.cpp"
expect "format: sound tree" 0 "1 files formatted" bash "$tooling/check_format.sh" "$format_tree" "$clang_format"
printf 'int  answer( ) {return 42;}\n' >"$format_tree/tests/Ragged.h"
expect "format: ragged file" 1 "  tests/Ragged.h" bash "$tooling/check_format.sh" "$format_tree" "$clang_format"
if bash "$tooling/check_format.sh" "$format_tree" "$clang_format" | grep -q "src/Sound.cpp"; then
    echo "FAIL format: a formatted file is listed"
    failures=$((failures + 1))
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
