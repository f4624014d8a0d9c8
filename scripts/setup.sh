#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only when one is missing.
# Usage: scripts/setup.sh [--gui-tests]   (the flag adds what the real-window checks use)
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev pkg-config)
if [[ "${1:-}" == "--gui-tests" ]]; then
  packages+=(xvfb xauth xdotool imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
