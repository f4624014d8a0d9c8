#!/usr/bin/env bash
# The calculator's resident memory over a long session: the shipped zintra-calculator under Xvfb
# with openbox and the settings store of a new user, driven by ACTIONS seeded-random real X
# actions (xdotool, through XTest): keys in the fields, clicks on options, Calculate, Clear, the
# pages, Yrot and the zoom; About, Form2 and Form3 opened, typed into and closed by OK, Cancel,
# Enter or Escape; copies by double-click. Every SAMPLE actions, once the program has handled all
# it was sent, it prints the resident set (VmRSS) and its anonymous part (RssAnon), then the rise
# after the first 1 000 actions. A message box is answered with Enter and the run goes on.
# Usage: bench/long_session.sh [ACTIONS] [SAMPLE]     default 20000 and 500; builds into
#   build-bench (or $ZC_BENCH_BUILD)
#   ZC_BENCH_SEED=N   the random sequence (default 1); ZC_BENCH_DISPLAY=N   the X display (96)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/jobs.sh"
build=${ZC_BENCH_BUILD:-$root/build-bench}
actions=${1:-20000}
sample=${2:-500}
RANDOM=${ZC_BENCH_SEED:-1}

bash "$root/scripts/setup.sh" --bench --gui-tests
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZC_BENCH=ON -DZC_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target zintra-calculator >/dev/null

# An X server of its own with a window manager, which maps the windows and gives them the focus.
display=${ZC_BENCH_DISPLAY:-96}
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)  # mode 0700, as a runtime directory must be
pid=
trap '[[ -n $pid ]] && kill $pid 2>/dev/null; kill $xvfb; rm -rf "$work"' EXIT
for _ in $(seq 50); do [[ -S /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config
openbox >/dev/null 2>&1 &
sleep 1  # openbox maps the windows: it must be up before the first one

# System Info answers with a message box when no system information tool is installed; with one,
# it would start that tool, so it is left out.
system_info=1
for tool in hardinfo kinfocenter gnome-system-monitor mate-system-monitor; do
  if command -v "$tool" >/dev/null; then system_info=0; fi
done

"$build/src/platform/qt/zintra-calculator" >/dev/null 2>&1 &
pid=$!
main=$(xdotool search --sync --onlyvisible --name '^Zintra Calculator$' | head -1)
sleep 0.5

# Waits until the program has handled everything it was sent: its run time (schedstat, in
# nanoseconds) stays the same over QUIET consecutive 10 ms looks (default 2).
settle() {
  local quiet=${1:-2} last= now still=0
  while [[ $still -lt $quiet ]]; do
    now=$(cut -d' ' -f1 "/proc/$pid/schedstat")
    if [[ $now == "$last" ]]; then still=$((still + 1)); else still=0; fi
    last=$now
    sleep 0.01
  done
}

# Which window takes the input now: sets $mode (main, about, form2, form3, box) and $window.
# Form2 and Form3 share their title and differ in height; a message box has the main window's title.
find_mode() {
  mode=main window=$main
  local id name height
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [[ $id == "$main" ]] && continue
    name=$(xdotool getwindowname "$id" 2>/dev/null) || continue  # it may have closed since
    case $name in
      "About Zintra Calculator") mode=about window=$id ;;
      "Multiple Point Entry")
        height=$(xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry/ { split($2, s, "x"); print s[2] }')
        if [[ $height -gt 180 ]]; then mode=form2; else mode=form3; fi
        window=$id ;;
      "Zintra Calculator") mode=box window=$id; return ;;
    esac
  done
}

# The places of the controls, in pixels of each window's client area at 100 %.
pages=("14 16" "110 16" "231 16" "311 16")
fields_triangle=("60 73" "60 121" "64 177" "144 177" "224 177" "64 225" "144 225" "224 225")
options_triangle=("110 72" "143 72" "175 72" "207 72" "239 72" "110 120" "143 120" "175 120" "207 120" "239 120")
points_tl=("64 74" "136 74" "208 74" "64 98" "136 98" "208 98" "64 122" "136 122" "208 122"
  "64 146" "136 146" "208 146" "64 170" "136 170" "208 170")
copies_tl=("64 206" "136 206" "208 206" "126 225")
yrot=("253 224" "338 224" "275 224" "315 224")
zoom_spin=("393 219" "393 230")
zoom_field="367 224"
points_2l=("64 74" "136 74" "208 74" "64 98" "136 98" "208 98" "64 122" "136 122" "208 122"
  "64 146" "136 146" "208 146")
options_2l=("53 57" "127 57" "197 57" "26 170" "26 188" "26 206" "26 224" "215 170" "215 188" "215 206" "215 224")
copies_2l=("95 185" "165 185")
fields_converter=("96 85" "212 85" "324 85" "96 149" "212 149" "324 149" "96 213" "212 213" "324 213")
calculate="248 264" clear="316 264" about="20 264" message="183 260"
about_fields=("74 120" "204 120" "352 120")
about_spin=("94 113" "94 124")
about_ok="325 155" about_system_info="325 183"
form2_fields=("195 45" "195 148")
form2_options=("19 67" "83 67" "147 67" "226 67" "226 85" "19 170" "83 170")
form2_copies=("370 45" "370 148")
form2_buttons=("236 206" "298 206" "360 206")  # OK, Clear, Cancel
form3_fields=("195 45")
form3_options=("19 67" "83 67" "147 67" "211 67")
form3_copies=("370 45")
form3_buttons=("236 103" "298 103" "360 103")
field_keys=(0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 minus period comma BackSpace BackSpace BackSpace
  Delete Delete Home End Tab shift+Tab)
list_keys=(0 1 2 3 4 5 6 7 8 9 space space minus period BackSpace BackSpace BackSpace Delete Home End)

page=0     # the page the main window shows, as far as the actions sent tell
last=      # the last place clicked in this batch: a second click there would make a double-click
commands=()
count=0    # actions sent
ends=0     # whether the last action may have opened or closed a window
shown=main
declare -A opened  # how often each window came to take the input: about, form2, form3, box
failed=0   # batches cut short

pick() { local -n list=$1; echo "${list[RANDOM % ${#list[@]}]}"; }
click() {
  local place=$1
  if [[ $place == "$last" ]]; then commands+=(sleep 0.5); fi  # a click, not a double-click
  # shellcheck disable=SC2086
  commands+=(mousemove --window "$window" $place mousedown 1 mouseup 1)
  last=$place count=$((count + 1))
}
double_click() {
  # shellcheck disable=SC2086
  commands+=(mousemove --window "$window" $1 mousedown 1 mouseup 1 mousedown 1 mouseup 1)
  last= count=$((count + 1))
}
key() { commands+=(key --delay 1 "$1"); count=$((count + 1)); }

# One action of the person in the main window, drawn by weight.
main_action() {
  local r=$((RANDOM % 100))
  if ((r < 30)); then key "$(pick field_keys)"
  elif ((r < 33)); then key Escape
  elif ((r < 38)); then click "$(pick pages)"; set_page "$last"
  elif ((r < 43)); then click "$calculate"
  elif ((r < 44)); then key Return
  elif ((r < 45)); then click "$clear"
  elif ((r < 46)); then double_click "$message"
  elif ((r < 47)); then click "$about"; ends=1
  else page_action; fi
}
set_page() { local i; for i in "${!pages[@]}"; do if [[ ${pages[i]} == "$1" ]]; then page=$i; fi; done; }
page_action() {
  local r=$((RANDOM % 100))
  case $page in
    0) if ((r < 55)); then click "$(pick fields_triangle)"; else click "$(pick options_triangle)"; fi ;;
    1) if ((r < 45)); then click "$(pick points_tl)"
       elif ((r < 60)); then click "$(pick yrot)"
       elif ((r < 72)); then click "$(pick zoom_spin)"
       elif ((r < 78)); then click "$zoom_field"
       elif ((r < 94)); then double_click "$(pick copies_tl)"
       else double_click "$(pick points_tl)"; ends=1; fi ;;
    2) if ((r < 45)); then click "$(pick points_2l)"
       elif ((r < 80)); then click "$(pick options_2l)"
       elif ((r < 94)); then double_click "$(pick copies_2l)"
       else double_click "$(pick points_2l)"; ends=1; fi ;;
    3) if ((r < 75)); then click "$(pick fields_converter)"; else double_click "$(pick fields_converter)"; fi ;;
  esac
}
about_action() {
  local r=$((RANDOM % 100))
  if ((r < 40)); then key "$(pick field_keys)"
  elif ((r < 65)); then click "$(pick about_fields)"
  elif ((r < 85)); then click "$(pick about_spin)"
  elif ((r < 92)); then click "$about_ok"; ends=1
  elif ((r < 95)); then key Escape; ends=1
  elif ((r < 98 || system_info == 0)); then key Return; ends=1
  else click "$about_system_info"; ends=1; fi
}
# Form2 and Form3 alike: PREFIX names their controls.
entry_action() {
  local prefix=$1 r=$((RANDOM % 100))
  if ((r < 45)); then key "$(pick list_keys)"
  elif ((r < 60)); then click "$(pick "${prefix}_fields")"
  elif ((r < 78)); then click "$(pick "${prefix}_options")"
  elif ((r < 82)); then click "$(pick "${prefix}_copies")"
  elif ((r < 85)); then key Escape
  else
    local -n buttons=${prefix}_buttons
    case $((r % 5)) in
      0) key Return ;;
      1) click "${buttons[1]}" ;;  # Clear: the dialog stays
      2 | 3) click "${buttons[0]}" ;;
      *) click "${buttons[2]}" ;;
    esac
    ends=1
  fi
}

# Sends a batch of up to 25 actions to the window that takes input, ending it after an action
# that may open or close a window, and waits until the program has handled them.
batch() {
  find_mode
  if [[ $mode != "$shown" ]]; then opened[$mode]=$((${opened[$mode]:-0} + 1)); fi
  shown=$mode
  commands=() last= ends=0
  if [[ $mode == box ]]; then
    commands+=(key Return)  # the box has the focus
  else
    local n=0
    while ((n < 25 && count < next && ends == 0)); do
      case $mode in
        main) main_action ;;
        about) about_action ;;
        form2) entry_action form2 ;;
        form3) entry_action form3 ;;
      esac
      n=$((n + 1))
    done
  fi
  # A window may close before all of the batch reached it (an OK in a list): the rest is lost.
  xdotool "${commands[@]}" 2>/dev/null || failed=$((failed + 1))
  settle
}

# The first actions go once through every window and kind of action, in this order: the pages,
# About with a message box, Form2 and Form3. What Qt builds on first use (glyphs, the icon
# theme a message box's button looks up, malloc's heap grown to the peak of that) is then in
# place well before the 1 000th action, so that the curve after it shows what grows with use.
tour() {
  local step steps=("page 1" "page 2" "page 3" "page 0" about info enter ok "page 1" form cancel "page 2" form cancel)
  for step in "${steps[@]}"; do
    find_mode
    commands=() last= ends=0
    case $step in
      page*) click "${pages[${step##* }]}"; set_page "$last" ;;
      about) click "$about" ;;
      info) if [[ $system_info == 1 ]]; then click "$about_system_info"; else continue; fi ;;
      enter) if [[ $mode == box ]]; then key Return; else continue; fi ;;
      ok) click "$about_ok" ;;
      form) double_click "64 74" ;;
      cancel) if [[ $mode == form2 ]]; then click "${form2_buttons[2]}"; else click "${form3_buttons[2]}"; fi ;;
    esac
    xdotool "${commands[@]}"
    settle 5
  done
}

# Resident set and its anonymous part, in kB.
memory() { awk '/^VmRSS/ { r = $2 } /^RssAnon/ { a = $2 } END { print r, a }' "/proc/$pid/status"; }

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(date -u +%F), load $(cut -d' ' -f1 /proc/loadavg)"
echo "seed ${ZC_BENCH_SEED:-1}, $actions actions, sampled every $sample"
settle 5
read -r rss anon < <(memory)
printf '%8s %10s %10s %8s\n' actions "VmRSS MiB" "RssAnon" seconds
printf '%8d %10.2f %10.2f %8d\n' 0 "$(bc -l <<<"$rss/1024")" "$(bc -l <<<"$anon/1024")" 0
start=$SECONDS
tour
declare -A at
next=0
while ((count < actions)); do
  next=$((next + sample > actions ? actions : next + sample))
  while ((count < next)); do batch; done
  if ! kill -0 "$pid" 2>/dev/null; then echo "long_session.sh: the calculator ended after $count actions" >&2; exit 1; fi
  settle 5
  read -r rss anon < <(memory)
  at[$count]=$rss
  printf '%8d %10.2f %10.2f %8d\n' "$count" "$(bc -l <<<"$rss/1024")" "$(bc -l <<<"$anon/1024")" $((SECONDS - start))
done
echo "windows that took the input: About ${opened[about]:-0}, Form2 ${opened[form2]:-0}, Form3 ${opened[form3]:-0}, main ${opened[main]:-0}; message boxes answered ${opened[box]:-0}"
echo "batches cut short by a window that closed: $failed"
# The rise after the first 1 000 actions: the highest sample after it, and the last, less it.
base=${at[1000]:-}
if [[ -n $base ]]; then
  high=$base
  for n in "${!at[@]}"; do if ((n > 1000 && at[$n] > high)); then high=${at[$n]}; fi; done
  awk -v b="$base" -v h="$high" -v l="$rss" 'BEGIN {
    printf "after the first 1000 actions: highest %+.2f MiB, last %+.2f MiB\n", (h - b) / 1024, (l - b) / 1024 }'
fi
