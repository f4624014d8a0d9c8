#!/usr/bin/env bash
# Start-up time and peak memory of the calculator's desktop window, side by side with a bare Qt 6
# Widgets window of the same size and widget count, each over RUNS runs (default 30) taking turns,
# on an X server of its own (Xvfb); with ZC_BENCH_REFERENCE another build of the calculator (the
# one a change is measured against) takes its turn too. Each calculator tells the time of its own
# start-up code, where it can; the instructions of each start (valgrind) follow, then the core's
# costs per action and a million-number list pasted, copied and read (Google Benchmark).
# "Window shown" is the moment the first paint of the program's top-level window has gone to the
# X server; bench/exit_after_show.cpp, preloaded into each program, ends each one right there.
# Usage: bench/startup.sh [RUNS]     builds into build-bench (or $ZC_BENCH_BUILD)
#   ZC_BENCH_REFERENCE=/path/to/zintra-calculator   the reference calculator
#   ZC_BENCH_REFERENCE_PRELOAD=/path/to/libzc_exit_after_show.so   its preload (default: this build's)
#   ZC_BENCH_LANGUAGES="en de ru"   this build's calculator started in each of these languages
#     (LANGUAGE=...; the catalogues built in from i18n/), each set against the first instead of a
#     reference; not together with ZC_BENCH_REFERENCE
#   ZC_BENCH_INSTRUCTIONS=0   leaves out the instruction counts; =N counts each program N times
#   RUNS=0 leaves out the timed runs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
build=${ZC_BENCH_BUILD:-$root/build-bench}
runs=${1:-30}
read -r -a languages <<<"${ZC_BENCH_LANGUAGES:-}"
if [[ ${#languages[@]} -gt 0 && -n ${ZC_BENCH_REFERENCE:-} ]]; then
  echo "startup.sh: ZC_BENCH_LANGUAGES and ZC_BENCH_REFERENCE set: each is set against the second program, name one" >&2
  exit 2
fi

bash "$root/scripts/setup.sh" --bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZC_BENCH=ON -DZC_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target zintra-calculator zc_startup_bare zc_exit_after_show \
  zc_bench_launch zc_core_bench zc_long_list_bench >/dev/null

# An X server of its own, so that no desktop, compositor or other window takes part.
display=${ZC_BENCH_DISPLAY:-97}
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
config=$(mktemp -d)  # mode 0700, as a runtime directory must be
trap 'kill $xvfb; rm -rf "$config"' EXIT
for _ in $(seq 50); do [[ -S /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
# The settings store of a new user: nothing stored before, nothing kept after.
export XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$config

preload=$build/bench/libzc_exit_after_show.so
calculator=$build/src/platform/qt/zintra-calculator
# "size 423x313 widgets QLabel=40 QLineEdit=60 ...": what the bare window is built like.
shape=$(ZC_BENCH_WIDGETS=1 LD_PRELOAD=$preload "$calculator" 2>&1 >/dev/null | grep '^size ')
read -r _ size _ widgets <<<"$shape"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(date -u +%F)"
echo "calculator window: $size pixels, widgets $widgets"
programs=("bare=LD_PRELOAD=$preload $build/bench/zc_startup_bare $size $widgets")
if [[ -n ${ZC_BENCH_REFERENCE:-} ]]; then
  programs+=("reference=LD_PRELOAD=${ZC_BENCH_REFERENCE_PRELOAD:-$preload} $ZC_BENCH_REFERENCE")
fi
if [[ ${#languages[@]} -eq 0 ]]; then
  programs+=("calculator=LD_PRELOAD=$preload $calculator")
fi
for language in "${languages[@]}"; do
  programs+=("calculator-$language=LANGUAGE=$language LD_PRELOAD=$preload $calculator")
done
if [[ $runs -gt 0 ]]; then
  "$build/bench/zc_bench_launch" "$runs" "${programs[@]}"
fi
if [[ ${ZC_BENCH_INSTRUCTIONS:-1} != 0 ]]; then
  echo
  bash "$root/bench/startup_instructions.sh" "${programs[@]}"
fi
echo
"$build/bench/zc_core_bench" --benchmark_min_time=0.2 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo
"$build/bench/zc_long_list_bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
