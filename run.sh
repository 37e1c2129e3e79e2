#!/usr/bin/env bash
# Builds MC Veltrom (Release, in build/) and starts it from the build tree.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVELTROM_TESTS=OFF
cmake --build build --parallel "$(nproc)"
exec ./build/veltrom "$@"
