#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test; then the same tests and the fuzz targets
# under the sanitizers (scripts/sanitize.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure
# Every test once more under a decimal-comma locale (the one the first run made): the
# numbers the program reads and writes must not follow the process locale. The locales are not
# made again: localedef rewriting them while the other tests run under one of them would leave
# those tests a locale that is for a moment not there.
LOCPATH="$root/build/locales" LC_ALL=de_DE.UTF-8 \
  ctest --test-dir "$root/build" --output-on-failure -E '^locale\.' -FS 'locale$'
bash "$root/scripts/sanitize.sh"
