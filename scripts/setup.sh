#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only when one is missing.
# Usage: scripts/setup.sh [--gui-tests] [--bench]   (what the real-window checks and the
# benchmarks of bench/ use besides)
set -euo pipefail

# clang and its runtimes build the sanitized tree and the fuzz targets.
packages=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev pkg-config clang libclang-rt-14-dev)
# The accessibility test reads the real window on a virtual display over its own AT-SPI bus.
packages+=(xvfb dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)
for flag in "$@"; do
  case "$flag" in
    --gui-tests) packages+=(xvfb xauth xdotool imagemagick) ;;
    --bench) packages+=(libbenchmark-dev xvfb xauth) ;;
    *) echo "setup.sh: unknown flag $flag" >&2; exit 2 ;;
  esac
done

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
