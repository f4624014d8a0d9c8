#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only when one is missing.
# Usage: scripts/setup.sh [--app] [--gui-tests] [--bench] [--package] [--print-packages]
#   --app        only what building and running the calculator needs (no tests, no clang)
#   --gui-tests  besides: what the real-window checks and docs/screenshots.sh use
#   --bench      besides: what the benchmarks of bench/ use
#   --package    besides: lintian, for scripts/package.sh's check of the package
#   --print-packages  only print the packages the other flags ask for, one a line, and install
#                nothing (tests/setup/check_app_packages.sh reads the --app list from here)
set -euo pipefail

# Building and running the calculator: pkg-config finds libxcb for the program's display check,
# qt6-tools-dev brings CMake the translation tools of qt6-l10n-tools (lupdate, lrelease), and
# qt6-translations-l10n Qt's own texts in the languages the program is built with.
# tests/setup/check_app_packages.sh holds the app-only build to this list.
app=(cmake g++ make pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libxcb1-dev
  libgl-dev)
# The tests: GoogleTest, clang with its runtimes for the sanitized tree and the fuzz targets,
# locales, which holds the sources localedef makes the tests' decimal-comma locale from, and
# dpkg-dev and file, with which CPack finds the package's dependencies, what the accessibility
# test reads the real window with (a virtual display and an AT-SPI bus of its own), xdotool, with
# which a test waits for the real window, strace, with which the check of the --app list sees what
# the app-only configure reads, clang-format, which checks the sources' layout, and the validators
# of the desktop entry and the metainfo with their translations (desktop-file-utils, appstream).
tests=(libgtest-dev libgmock-dev clang libclang-rt-14-dev locales dpkg-dev file
  xvfb xdotool dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 strace clang-format
  desktop-file-utils appstream)
packages=("${app[@]}")
with_tests=1
print_only=0
for flag in "$@"; do
  case "$flag" in
    --app) with_tests=0 ;;
    --gui-tests) packages+=(xvfb xauth xdotool imagemagick x11-utils openbox qt6ct) ;;
    --bench) packages+=(libbenchmark-dev xvfb xauth valgrind xclip) ;;
    --package) packages+=(lintian) ;;
    --print-packages) print_only=1 ;;
    *) echo "setup.sh: unknown flag $flag" >&2; exit 2 ;;
  esac
done
[[ $with_tests -eq 1 ]] && packages+=("${tests[@]}")
if [[ $print_only -eq 1 ]]; then
  printf '%s\n' "${packages[@]}"
  exit 0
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
