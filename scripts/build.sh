#!/usr/bin/env bash
# Configures and builds the project into build/ (or $QS_BUILD_DIR); the programs land in build/dist.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QS_BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "${QS_JOBS:-$(nproc)}"
