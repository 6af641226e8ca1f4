#!/usr/bin/env bash
# Runs as root (CI does): the README's test command once more as an ordinary user, who cannot
# write a read-only file or enter another's directory as root can. The user gets a copy of the
# sources it owns, with a build directory of its own; its environment is a clean one.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
user=${QS_TEST_USER:-quillstead-test}
[[ $(id -u) -eq 0 ]] || { echo "$0: run as root (it creates the user $user)" >&2; exit 2; }
id -u "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
copy=$home/quillstead
rm -rf "$copy"
mkdir -p "$copy"
tar -C "$top" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$copy" -xf -
chown -R "$user:" "$copy"
start=$(date +%s)
runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" PATH="$PATH" LANG=C.UTF-8 \
  ${QS_JOBS:+QS_JOBS=$QS_JOBS} "$copy/scripts/test.sh" "$@"
echo "Unprivileged pass as $user: $(( $(date +%s) - start )) s"
