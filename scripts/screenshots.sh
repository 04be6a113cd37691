#!/usr/bin/env bash
# Makes the pictures of the window that the README, the AppStream description and the user
# manual show: builds Ventaro and its screenshot program in build/, starts the program's
# window under Xvfb from the build's run folder with a temporary HOME (a first start on the
# packaged drivers, no user settings) and saves the three tabs in English and the ported
# tab in French as PNG files in docs/screenshots/ (or the folder given as first argument),
# and the manual's pictures, in English and smaller, in data/manual/ (or the folder given
# as second argument).
#
# Needs the build's packages (scripts/install-deps.sh) and, to run without a display,
# xvfb, xauth and fonts-dejavu-core, which scripts/packages.txt lists for scripts/run.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/screenshots}")"
manual="$(realpath -m "${2:-$root/data/manual}")"
# A woofer from the packaged database that suits all three enclosures.
vendor="SB Acoustics"
model="SW26SFC38-4"
# The 12-inch subwoofer driver of the manual's walk-through.
manual_vendor="Dayton Audio"
manual_model="RSS315HF-4"

cd "$root"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVENTARO_BUILD_TESTS=ON >/dev/null
cmake --build build --target ventaro_screenshots ventaro_run
mkdir -p "$out" "$manual"

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
# shoot LANG LANGUAGE HOME-NAME [--size=WxH] OUTDIR VENDOR MODEL SHOT...
shoot() {
    local lang="$1" language="$2" name="$3"
    shift 3
    mkdir -p "$home/$name" && mkdir -m 700 "$home/$name/run"
    (cd build/run &&
        env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES HOME="$home/$name" \
            XDG_DATA_HOME="$home/$name/.local/share" XDG_CONFIG_HOME="$home/$name/.config" \
            XDG_RUNTIME_DIR="$home/$name/run" LANG="$lang" LANGUAGE="$language" \
            QT_QPA_PLATFORM=xcb \
            xvfb-run -a -s "-screen 0 1600x1000x24" \
            ../tests/screenshots/ventaro_screenshots "$@")
}
shoot en_US.UTF-8 en readme "$out" "$vendor" "$model" sealed ported bandpass
shoot fr_FR.UTF-8 fr readme-fr "$out" "$vendor" "$model" ported=ported-fr.png
# The manual's pictures: the walk-through's steps and the graphs it explains.
shoot en_US.UTF-8 en manual --size=960x640 --power=100 "$manual" "$manual_vendor" "$manual_model" \
    sealed=start-sealed.png ported=start-ported.png ported:spl=start-spl.png \
    ported:excursion=graph-excursion.png ported:port-velocity=graph-port-velocity.png \
    bandpass=start-bandpass.png
