#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each of them, two at a time (or $ZC_FUZZ_JOBS).
# Usage: tests/fuzz/run.sh SECONDS [TARGET...]     each target for SECONDS seconds
#        tests/fuzz/run.sh --runs N [TARGET...]    each target for N inputs
# TARGET is a name such as number_text (default: every *_fuzz.cpp here). The build is
# $ZC_FUZZ_BUILD (default build-fuzz, configured here with clang when new: fuzz targets only).
# The corpus of each target grows in $build/corpus/TARGET between runs, starting from the inputs
# that once found something (corpus/TARGET here, committed: copy a finding there once it is
# mended); an input that breaks a rule is kept as $build/findings/TARGET-crash-* and the run
# fails, saying how to replay it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$root/scripts/jobs.sh"
build=${ZC_FUZZ_BUILD:-$root/build-fuzz}
jobs=${ZC_FUZZ_JOBS:-2}

if [[ "${1:-}" == "--runs" ]]; then
  limit=(-runs="${2:?--runs needs a count}"); shift 2
else
  limit=(-max_total_time="${1:?usage: run.sh SECONDS|--runs N [TARGET...]}"); shift
fi
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for source in "$here"/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZC_FUZZ=ON -DZC_BUILD_QT=OFF -DZC_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}" >/dev/null
mkdir -p "$build/findings" "$build/logs"

# Runs one target; its whole output goes to its log, its last status line to the screen.
run_target() {
  local name=$1 options=(-dict="$here/number.dict")
  # An action sequence needs room from the start; the text targets grow their inputs slowly.
  [[ "$name" == event_sequence ]] && options=(-len_control=0 -max_len=1024)
  local corpora=("$build/corpus/$name")
  [[ -d "$here/corpus/$name" ]] && corpora+=("$here/corpus/$name")
  mkdir -p "$build/corpus/$name"
  if "$build/tests/fuzz/fuzz_$name" "${limit[@]}" "${options[@]}" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$name-" "${corpora[@]}" >"$build/logs/$name.log" 2>&1; then
    echo "fuzz $name: $(grep -E '^Done [0-9]+ runs' "$build/logs/$name.log" | tail -n1)"
  else
    echo "fuzz $name: FINDING (log $build/logs/$name.log)"
    grep -E 'FINDING|ERROR: |SUMMARY|Test unit written' "$build/logs/$name.log" | head -n 8 | sed 's/^/  /'
    echo "  replay: $build/tests/fuzz/fuzz_$name $build/findings/$name-<the unit written above>"
    return 1
  fi
}

status=0
pids=()
for name in "${targets[@]}"; do
  run_target "$name" & pids+=($!)
  if [[ ${#pids[@]} -ge $jobs ]]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
