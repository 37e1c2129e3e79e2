#!/usr/bin/env bash
# Formats C++ sources in place with the project's .clang-format: the files named, or else every
# tracked *.cpp and *.h. The quick tests fail on any file left unformatted (tst_Formatting).
set -euo pipefail
if [ $# -gt 0 ]; then
    exec clang-format -i --style=file "$@"
fi
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format -i --style=file
