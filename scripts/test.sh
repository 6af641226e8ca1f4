#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on Qt's offscreen platform.
# With --sanitize first, it builds into build-asan (or $QS_BUILD_DIR) with AddressSanitizer and
# UBSan, where any finding fails its test.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_args=()
if [[ ${1-} == --sanitize ]]; then
  shift
  export QS_BUILD_DIR=${QS_BUILD_DIR:-$top/build-asan}
  san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  build_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_C_FLAGS=$san" "-DCMAKE_CXX_FLAGS=$san"
    "-DCMAKE_EXE_LINKER_FLAGS=$san" "-DCMAKE_SHARED_LINKER_FLAGS=$san" -DQS_BUILD_BENCH=OFF)
  # Leak checking is off: the program-wide forms, made once, and the Qt plugins live until exit.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=0:detect_stack_use_after_return=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
build=${QS_BUILD_DIR:-$top/build}
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "${build_args[@]}"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "${QS_JOBS:-$(nproc)}" "$@"
