#!/usr/bin/env bash
# Sets up what the calculator needs and builds it alone (no tests) into build-app/, the tree the
# run command starts it from. build/, where the tests are built, is left as it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
build=$root/build-app
bash "$root/scripts/setup.sh" --app
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZC_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target zintra-calculator
