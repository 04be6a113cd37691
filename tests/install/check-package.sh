#!/usr/bin/env bash
# Builds the Debian package of a build directory with CPack and checks it:
#   check-package.sh <cpack> <build directory> <version>
# The control fields, the dependencies dpkg-shlibdeps worked out, no maintainer scripts
# (the triggers of the icon, desktop and MIME packages refresh their caches), and the
# files in their places under /usr, owned by root.
set -euo pipefail

cpack="$1"
build="$2"
version="$3"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
status=0
fail() {
    echo "check-package: $*" >&2
    status=1
}

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    echo "check-package: cpack failed" >&2
    exit 1
fi
deb="$out/ventaro_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    ls "$out" >&2
    echo "check-package: $(basename "$deb") was not made" >&2
    exit 1
fi
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
expect() {
    local name="$1" pattern="$2" value
    value="$(field "$name")"
    if ! [[ "$value" =~ $pattern ]]; then
        fail "$name is '$value', expected to match '$pattern'"
    fi
}
expect Package '^ventaro$'
expect Version "^${version//./\\.}$"
expect Architecture "^$(dpkg --print-architecture)$"
expect Maintainer '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$'
expect Section '^[a-z]+$'
expect Priority '^optional$'
expect Homepage '^https://'
expect Description '^[a-z].{5,79}'$'\n'' [A-Z]'
# Worked out from the binary by dpkg-shlibdeps, with versions; the SVG icon plugin by hand.
depends="$(field Depends)"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libqt6xml6; do
    if ! [[ ", $depends," =~ ", $package (>= "[^\)]+")," ]]; then
        fail "Depends lacks a versioned $package: $depends"
    fi
done
if ! [[ ", $depends," =~ ", libqt6svg6," ]]; then
    fail "Depends lacks libqt6svg6: $depends"
fi

control="$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed -e 's|^\./||' -e '/^$/d' | sort | tr '\n' ' ')"
if [ "$control" != "control md5sums " ]; then
    fail "the control archive holds more than control and md5sums: $control"
fi

dpkg-deb --contents "$deb" >"$out/contents"
awk '{ print $6 }' "$out/contents" | sed -e 's|^\./|/|' -e 's|/$||' | sort >"$out/paths"
for path in \
    /usr/bin/ventaro \
    /usr/bin/ventaro-cli \
    /usr/share/ventaro/ventaro_db.xml \
    /usr/share/ventaro/{sealedbox,portedbox,bandpassbox}{,_cutting}_template.scad \
    /usr/share/ventaro/locale/ventaro_de.qm \
    /usr/share/ventaro/locale/ventaro_fr.qm \
    /usr/share/ventaro/manual/index.html \
    /usr/share/ventaro/manual/getting-started.html \
    /usr/share/man/man1/ventaro.1.gz \
    /usr/share/man/man1/ventaro-cli.1.gz \
    /usr/share/applications/org.orvane.Ventaro.desktop \
    /usr/share/metainfo/org.orvane.Ventaro.metainfo.xml \
    /usr/share/mime/packages/org.orvane.Ventaro.xml \
    /usr/share/icons/hicolor/scalable/apps/ventaro.svg \
    /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/ventaro.png; do
    if ! grep -qxF "$path" "$out/paths"; then
        fail "$path is not in the package"
    fi
done
if grep -v -e '^/usr$' -e '^/usr/' "$out/paths" | grep -q .; then
    fail "files outside /usr: $(grep -v -e '^/usr$' -e '^/usr/' "$out/paths" | tr '\n' ' ')"
fi
if grep -q -e '^/usr/local' "$out/paths"; then
    fail "files under /usr/local: $(grep '^/usr/local' "$out/paths" | tr '\n' ' ')"
fi
if awk '$2 != "root/root"' "$out/contents" | grep -q .; then
    fail "files not owned by root: $(awk '$2 != "root/root" { print $6 }' "$out/contents")"
fi
# The programs are shipped stripped.
dpkg-deb -x "$deb" "$out/root"
for program in ventaro ventaro-cli; do
    if readelf -S "$out/root/usr/bin/$program" | grep -q '\.debug_info'; then
        fail "/usr/bin/$program carries debugging information"
    fi
done

if [ $status -eq 0 ]; then
    echo "check-package: $(basename "$deb"): fields, dependencies and $(wc -l <"$out/paths") paths as expected"
fi
exit $status
