#!/usr/bin/env bash
# The time each action of the person takes to show, in the shipped calculator under Xvfb driven by
# real X input (xdotool sends it through XTest), side by side with the same kind of action in a
# bare Qt 6 Widgets window (zc_interaction_bare). Each time runs from the input event's arrival in
# the program to the end of the first paint after it (bench/time_to_paint.cpp, preloaded into both
# programs). Prints median, 95th percentile and maximum per action, and calculator / bare.
# Usage: bench/interaction.sh [REPS]     REPS per action (default 200); builds into build-bench
#   (or $ZC_BENCH_BUILD); the first showing of a page takes a fresh start per sample.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
build=${ZC_BENCH_BUILD:-$root/build-bench}
reps=${1:-200}

bash "$root/scripts/setup.sh" --bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZC_BENCH=ON -DZC_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target zintra-calculator zc_time_to_paint zc_interaction_bare >/dev/null

source "$root/bench/x_desktop.sh" "${ZC_BENCH_DISPLAY:-98}"

probe=$build/bench/libzc_time_to_paint.so
calculator=$build/src/platform/qt/zintra-calculator
bare=$build/bench/zc_interaction_bare
pause=0.05  # between actions, well past one frame, so that each one paints before the next

# launch LOG TITLE PROGRAM ARGS...: starts PROGRAM with the settings store of a new user, its
# times going to LOG, and waits for its window (sets $pid and $window).
launch() {
  local log=$1 title=$2
  shift 2
  rm -rf "$work/config"
  XDG_CONFIG_HOME=$work/config ZC_BENCH_INTERACTION_FD=3 LD_PRELOAD=$probe "$@" 3>>"$log" >/dev/null 2>&1 &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --name "^$title\$" | head -1)
  sleep 0.3
}
quit() { kill "$pid"; wait "$pid" 2>/dev/null || true; }
# click X Y: a left click at X, Y within the window's client area.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "$pause"; }
key() { xdotool key "$1"; sleep "$pause"; }
# action NAME LOG COMMAND...: COMMAND done REPS times; the times it adds to LOG go to NAME.
action() {
  local name=$1 log=$2
  shift 2
  sleep 0.2
  local before
  before=$(wc -l <"$log")
  for _ in $(seq "$reps"); do "$@"; done
  sleep 0.2
  tail -n +"$((before + 1))" "$log" >>"$work/$name"
}
type_digit() { key 5; key BackSpace; }

# The calculator: pages at the top, Calculate below, the converter's inch field on its page.
log=$work/calculator.log
launch "$log" "Zintra Calculator" "$calculator"
action calc_calculate_triangle "$log" click 248 264
click 111 16
action calc_calculate_triangle_line "$log" click 248 264
click 231 16
action calc_calculate_2_lines "$log" click 248 264
click 311 16
click 96 86
xdotool key End
action calc_keystroke "$log" type_digit
quit
for _ in $(seq "$reps"); do
  launch "$log" "Zintra Calculator" "$calculator"
  for page in 111:triangle_line 231:2_lines 311:converter; do
    before=$(wc -l <"$log")
    click "${page%%:*}" 16
    sleep 0.1
    tail -n +"$((before + 1))" "$log" | head -1 >>"$work/calc_first_show_${page#*:}"
  done
  quit
done

# The bare window: a line edit at the top, Calculate, and a button showing a page.
log=$work/bare.log
launch "$log" Bare "$bare"
action bare_calculate "$log" click 50 52
click 50 20
xdotool key End
action bare_keystroke "$log" type_digit
quit
for _ in $(seq "$reps"); do
  launch "$log" Bare "$bare"
  before=$(wc -l <"$log")
  click 50 82
  sleep 0.1
  tail -n +"$((before + 1))" "$log" | head -1 >>"$work/bare_first_show"
  quit
done

# stats FILE: "median p95 max count" in milliseconds.
stats() {
  sort -n "$1" | awk '{ t[NR] = $1 / 1000 } END {
    m = t[int((NR + 1) / 2)]; p = t[int(NR * 0.95 + 0.999)]
    printf "%.2f %.2f %.2f %d\n", m, p, t[NR], NR }'
}
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(date -u +%F), load $(cut -d' ' -f1 /proc/loadavg)"
printf '%-32s %8s %8s %8s %6s   %s\n' action median p95 max n "median / p95 ratio to bare"
row() {
  local name=$1 reference=$2 m p x n rm rp
  read -r m p x n < <(stats "$work/$name")
  read -r rm rp _ _ < <(stats "$work/$reference")
  printf '%-32s %8s %8s %8s %6s   %s\n' "$name" "$m" "$p" "$x" "$n" \
    "$(awk -v a="$m" -v b="$rm" -v c="$p" -v d="$rp" 'BEGIN { printf "%.2f / %.2f", a / b, c / d }')"
}
row bare_keystroke bare_keystroke
row bare_calculate bare_calculate
row bare_first_show bare_first_show
row calc_keystroke bare_keystroke
for page in triangle triangle_line 2_lines; do row "calc_calculate_$page" bare_calculate; done
for page in triangle_line 2_lines converter; do row "calc_first_show_$page" bare_first_show; done
