#!/usr/bin/env bash
# Lays out every C++ source of the tree as .clang-format says (templates that CMake fills in are
# left as written: clang-format splits their @VARIABLE@ marks); with --check, changes nothing and
# fails naming each source laid out otherwise (the test format.sources). Only clang-format 14 is
# used: another version lays out some lines otherwise.
# Usage: scripts/format.sh [--check]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-}
format=$(command -v clang-format-14 || true)
if [[ -z $format ]]; then
  echo "format.sh: clang-format-14 is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
cd "$root"
mapfile -d '' files < <(find src tests tools bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [[ $mode != --check ]]; then
  "$format" -i "${files[@]}"
  exit 0
fi
if report=$("$format" --dry-run -Werror "${files[@]}" 2>&1); then
  echo "${#files[@]} sources are laid out as .clang-format says"
  exit 0
fi
grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u | sed "s|$|: not as .clang-format lays it out (bash scripts/format.sh)|"
exit 1
