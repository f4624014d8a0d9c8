#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan (or $1): the libraries, the desktop binding, every test and the fuzz targets. Runs the
# whole test suite there, then each fuzz target for ${ZC_FUZZ_SECONDS:-30} seconds.
# One build serves both, so CI compiles the sanitized tree once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
build=${1:-$root/build-asan}
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZC_FUZZ=ON >/dev/null
cmake --build "$build"
# A leak or an undefined step fails the test that meets it (leak checks are on by default; the
# build makes every undefined-behaviour report fatal); the reports carry their stacks.
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$build" --output-on-failure
ZC_FUZZ_BUILD="$build" bash "$root/tests/fuzz/run.sh" "${ZC_FUZZ_SECONDS:-30}"
