#!/usr/bin/env bash
# The time each action of the person takes to show, in the shipped calculator under Xvfb driven by
# real X input (xdotool sends it through XTest), side by side with the same kind of action in a
# bare Qt 6 Widgets window (zc_interaction_bare). Each time runs from the input event's arrival in
# the program to the end of the first paint after it (bench/time_to_paint.cpp, preloaded into both
# programs). Prints median, 95th percentile and maximum per action, and calculator / bare.
# Both programs run at once, side by side on one display, and take turns: a block of ZC_BENCH_BLOCK
# (default 10) repetitions of one action in the calculator, then as many of its bare reference, so
# that a change of the machine's load touches both alike.
# Usage: bench/interaction.sh [REPS]     REPS per action (default 200); builds into build-bench
#   (or $ZC_BENCH_BUILD); the first showing of a page takes a fresh start per sample, the calculator
#   and the bare window in turn. ZC_BENCH_ACTIONS, if set, names the actions to run, of keystroke
#   calculate_triangle about calculate_triangle_line turn zoom point_list calculate_2_lines form3
#   first_show (e.g. ZC_BENCH_ACTIONS="keystroke calculate_triangle_line").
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

# showing TITLE: the window showing with that title, once it shows (xdotool's own --sync looks
# only twice a second).
showing() {
  local found
  until found=$(xdotool search --onlyvisible --name "^$1\$"); do sleep 0.02; done
  echo "${found%%$'\n'*}"
}
# launch TITLE PROGRAM ARGS...: starts PROGRAM with the settings store of a new user, its times
# going to $log, and waits for its window (sets $pid and $window).
launch() {
  local title=$1
  shift
  rm -rf "$work/config"
  XDG_CONFIG_HOME=$work/config ZC_BENCH_INTERACTION_FD=3 LD_PRELOAD=$probe "$@" 3>>"$log" >/dev/null 2>&1 &
  pid=$!
  window=$(showing "$title")
  sleep 0.2
}
quit() { kill "$pid"; wait "$pid" 2>/dev/null || true; }
# click X Y [WINDOW]: a left click at X, Y within the client area of the window (the main one).
click() { xdotool mousemove --window "${3:-$window}" "$1" "$2" click 1 sleep "$pause"; }
# hold X Y: the left button held down a moment at X, Y, as on a scroll bar's arrow (it acts on the
# press; the hold is well short of its repeat).
hold() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep "$pause" mouseup 1 sleep "$pause"; }
# double_click X Y: the second press (which is the double-click) held until what it opens has shown.
double_click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.08 mousedown 1 sleep 0.1 mouseup 1; }
key() { xdotool key "$1" sleep "$pause"; }
# timed KIND NAME COMMAND...: COMMAND done once; the first time it adds to $log of an input of KIND
# (key, press, release, dblclick: the input the action acts on) goes to NAME.
timed() {
  local kind=$1 name=$2 before
  shift 2
  before=$(wc -l <"$log")
  "$@"
  tail -n +"$((before + 1))" "$log" | awk -v kind="$kind" '$1 == kind { print $2; exit }' >>"$work/$name"
}

# The calculator: pages at the top, "?" and Calculate below; the first field of each point page
# opens its point list on a double-click; the turn and zoom bars below the triangle's schematic.
calculate_at() { timed release "calc_calculate_$1" click 248 264; }
about() {
  timed release calc_about click 20 264
  sleep 0.1
  key Escape
}
turn() {
  timed press calc_yrot hold 338 224
  timed press calc_yrot hold 254 224
}
zoom() {
  timed press calc_zoom hold 393 219
  timed press calc_zoom hold 393 229
}
lists=0
point_list() {
  timed dblclick calc_form2 double_click 64 74
  local form2
  form2=$(showing "Multiple Point Entry")
  click 196 45 "$form2"
  # A different list each time, so that every OK changes the fields.
  lists=$((lists + 1))
  xdotool type --delay 5 "$lists 2 3 4 5 6 7 8 9"
  timed release calc_point_list_ok click 236 207 "$form2"
  sleep 0.1
}
# Form2 and Form3 have no cancel button for Escape: Cancel closes Form3.
form3() {
  timed dblclick calc_form3 double_click 64 74
  click 360 104 "$(showing "Multiple Point Entry")"
}
type_digit() {
  timed key calc_keystroke key 5
  timed key calc_keystroke key BackSpace
}
first_shows() {
  launch "Zintra Calculator" "$calculator"
  timed release calc_first_show_triangle_line click 111 16
  timed release calc_first_show_2_lines click 231 16
  timed release calc_first_show_converter click 311 16
  quit
}

# The bare window: the line edit, Calculate, the scroll bar, the buttons of the pages and dialogs.
bare_calculate() { timed release bare_calculate click 50 52; }
bare_dialog() {
  timed release "bare_dialog_$1" click 50 $((142 + 30 * $1))
  sleep 0.1
  key Escape
}
bare_scroll() {
  timed press bare_scroll hold 100 264
  timed press bare_scroll hold 18 264
}
bare_list() {
  timed release bare_dialog_2 click 50 202
  timed release bare_point_list_ok click 50 22 "$(showing "Bare dialog")"
  sleep 0.1
}
bare_digit() {
  timed key bare_keystroke key 5
  timed key bare_keystroke key BackSpace
}
bare_first_shows() {
  launch Bare "$bare"
  for p in 1 2 3; do timed release "bare_first_show_$p" click 50 $((52 + 30 * p)); done
  quit
}

# Both programs at once, side by side; take SIDE gives the calculator (calc) or the bare window
# (bare) the input and the times from then on.
declare -A windows pids
start_side() {
  local side=$1 title=$2 x=$3
  shift 3
  log=$work/$side.log
  launch "$title" "$@"
  windows[$side]=$window pids[$side]=$pid
  xdotool windowmove --sync "$window" "$x" 0
}
take() {
  log=$work/$1.log window=${windows[$1]}
  xdotool windowactivate --sync "$window"
}
# chosen NAME: whether ZC_BENCH_ACTIONS (all when unset) names the action.
chosen() { [[ -z ${ZC_BENCH_ACTIONS:-} || " $ZC_BENCH_ACTIONS " == *" $1 "* ]]; }
# pair NAME CALC_SETUP CALC_ACTION BARE_SETUP BARE_ACTION: the action NAME, if chosen, REPS times in
# each program, in turns of a block each: the setup (the page, the field), then the block.
block=${ZC_BENCH_BLOCK:-10}
pair() {
  chosen "$1" || return 0
  local done=0 n
  while ((done < reps)); do
    n=$((reps - done < block ? reps - done : block))
    take calc
    eval "$2"
    for _ in $(seq "$n"); do eval "$3"; done
    take bare
    eval "$4"
    for _ in $(seq "$n"); do eval "$5"; done
    done=$((done + n))
  done
}
start_side calc "Zintra Calculator" 0 "$calculator"
start_side bare Bare 640 "$bare"
pair calculate_triangle "click 40 16" "calculate_at triangle" : bare_calculate
pair about "click 40 16" about : "bare_dialog 1"
pair calculate_triangle_line "click 111 16" "calculate_at triangle_line" : bare_calculate
pair turn "click 111 16" turn : bare_scroll
pair zoom "click 111 16" zoom : bare_scroll
pair point_list "click 111 16" point_list : bare_list
pair calculate_2_lines "click 231 16" "calculate_at 2_lines" : bare_calculate
pair form3 "click 231 16" form3 : "bare_dialog 3"
pair keystroke "click 311 16; click 96 86; xdotool key End" type_digit "click 50 21; xdotool key End" bare_digit
for side in calc bare; do
  pid=${pids[$side]}
  quit
done
if chosen first_show; then
  for _ in $(seq "$reps"); do
    log=$work/calc.log
    first_shows
    log=$work/bare.log
    bare_first_shows
  done
fi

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
  [[ -s $work/$name ]] || return 0  # an action not chosen
  read -r m p x n < <(stats "$work/$name")
  read -r rm rp _ _ < <(stats "$work/$reference")
  printf '%-32s %8s %8s %8s %6s   %s\n' "$name" "$m" "$p" "$x" "$n" \
    "$(awk -v a="$m" -v b="$rm" -v c="$p" -v d="$rp" 'BEGIN { printf "%.2f / %.2f", a / b, c / d }')"
}
for reference in keystroke calculate scroll first_show_1 first_show_2 first_show_3 dialog_1 dialog_2 dialog_3 \
  point_list_ok; do
  row "bare_$reference" "bare_$reference"
done
row calc_keystroke bare_keystroke
for page in triangle triangle_line 2_lines; do row "calc_calculate_$page" bare_calculate; done
row calc_yrot bare_scroll
row calc_zoom bare_scroll
row calc_first_show_triangle_line bare_first_show_1
row calc_first_show_2_lines bare_first_show_2
row calc_first_show_converter bare_first_show_3
row calc_about bare_dialog_1
row calc_form2 bare_dialog_2
row calc_form3 bare_dialog_3
row calc_point_list_ok bare_point_list_ok
if [[ -s $work/bare_keystroke ]] && read -r _ p _ _ < <(stats "$work/bare_keystroke") &&
  awk -v p="$p" 'BEGIN { exit !(p >= 8) }'; then
  echo "The bare keystroke's p95 is $p ms, not under 8 ms: the machine is too busy for times, take the ratios."
fi
