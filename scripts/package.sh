#!/usr/bin/env bash
# Builds the program in Release with Debian's hardening flags into build-release/ (or $1), makes
# the Debian package from it and checks it (tests/package/check_package.sh, lintian included).
# The package is left in build-release/package/; install it with
#   sudo apt-get install ./build-release/package/zintra-calculator_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
build=${1:-$root/build-release}
bash "$root/scripts/setup.sh" --package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZC_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build"
bash "$root/tests/package/check_package.sh" "$build" "$build/package"
