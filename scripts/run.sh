#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the calculator.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build"
exec "$root/build/src/platform/qt/zintra-calculator" "$@"
