#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor from the distribution directory
# (under a virtual X server when there is no display).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QS_BUILD_DIR:-$top/build}
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
cd "$build/dist"
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./quillst "$@"
fi
# On a Wayland desktop Qt would still look for X first: ask for Wayland, with X (XWayland) next.
[[ -n ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]] && export QT_QPA_PLATFORM="wayland;xcb"
exec ./quillst "$@"
