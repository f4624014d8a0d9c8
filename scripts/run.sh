#!/usr/bin/env bash
# Sets up what the calculator needs, builds it alone into build-app/, and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build_app.sh"
exec "$root/build-app/src/platform/qt/zintra-calculator" "$@"
