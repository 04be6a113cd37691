#!/usr/bin/env bash
# Builds Ventaro and starts it. Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
# Run from the data folder so that the packaged drivers and the icon are found
# without installing.
cd data
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" ../build/src/app/ventaro "$@"
fi
exec ../build/src/app/ventaro "$@"
