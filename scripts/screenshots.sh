#!/usr/bin/env bash
# Makes the pictures of the window that the README and the AppStream description show:
# builds Ventaro and its screenshot program in build/, starts the program's window under
# Xvfb from the build's run folder with a temporary HOME (a first start on the packaged
# drivers, no user settings) and saves the three tabs in English and the ported tab in
# French as PNG files in docs/screenshots/ (or the folder given as argument).
#
# Needs the build's packages (scripts/install-deps.sh) and, to run without a display,
# xvfb, xauth and fonts-dejavu-core, which scripts/packages.txt lists for scripts/run.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/screenshots}")"
# A woofer from the packaged database that suits all three enclosures.
vendor="SB Acoustics"
model="SW26SFC38-4"

cd "$root"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVENTARO_BUILD_TESTS=ON >/dev/null
cmake --build build --target ventaro_screenshots ventaro_run
mkdir -p "$out"

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
shoot() {
    local lang="$1" language="$2"
    shift 2
    mkdir -p "$home/$lang" && mkdir -m 700 "$home/$lang/run"
    (cd build/run &&
        env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES HOME="$home/$lang" \
            XDG_DATA_HOME="$home/$lang/.local/share" XDG_CONFIG_HOME="$home/$lang/.config" \
            XDG_RUNTIME_DIR="$home/$lang/run" LANG="$lang" LANGUAGE="$language" \
            QT_QPA_PLATFORM=xcb \
            xvfb-run -a -s "-screen 0 1600x1000x24" \
            ../tests/screenshots/ventaro_screenshots "$out" "$vendor" "$model" "$@")
}
shoot en_US.UTF-8 en sealed ported bandpass
shoot fr_FR.UTF-8 fr ported=ported-fr.png
