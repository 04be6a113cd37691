#!/usr/bin/env bash
# Installs what building, running and testing Ventaro needs on Debian 12 (the list is
# scripts/packages.txt), skipping packages that are already there. Needs root (or sudo)
# only when something is missing. Extra package names may be given as arguments.
set -euo pipefail

list="$(dirname "$0")/packages.txt"
packages=()
while read -r p; do
    packages+=("$p")
done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$list")
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
