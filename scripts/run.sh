#!/usr/bin/env bash
# Builds Ventaro and starts it. Without a display it runs under Xvfb.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The program and its run folder only; the tests and benchmarks are scripts/test.sh's.
cmake --build build --target ventaro ventaro_run
# A project named relative to where the script was called from stays the same file after
# the change of directory below.
args=()
for arg in "$@"; do
    if [[ "$arg" != -* && "$arg" != /* && -e "$caller/$arg" ]]; then
        arg="$caller/$arg"
    fi
    args+=("$arg")
done
# Run from the build's run folder so that the packaged drivers, the icon and the
# translations are found without installing, and nothing is written into the sources.
cd build/run
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" ../src/app/ventaro "${args[@]}"
fi
exec ../src/app/ventaro "${args[@]}"
