#!/usr/bin/env bash
# Sets up what the calculator needs, builds it alone (no tests) into build-app/, and starts it.
# build/, where the tests are built, is left as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-app
bash "$root/scripts/setup.sh" --app
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZC_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target zintra-calculator
exec "$build/src/platform/qt/zintra-calculator" "$@"
