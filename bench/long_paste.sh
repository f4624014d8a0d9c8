#!/usr/bin/env bash
# Long point lists pasted into the "3 Point Polygon:" list of the two-line entry dialog in the
# shipped calculator under Xvfb with openbox: a Ctrl+V of the clipboard (put there by xclip), a
# click on the P button, and a text written over AT-SPI (EditableText, as a screen reader or a
# voice-control tool writes it), then End, Home and OK. Each list is rows of three six-digit
# numbers, tabs between them and a line feed after each row, SIZE MiB in all. Prints each action's
# time from its input to the first paint after it (bench/time_to_paint.cpp, preloaded), or for the
# AT-SPI write the time until the program answers again, and the program's peak resident memory
# (VmHWM) above what it held with the dialog open.
# Usage: bench/long_paste.sh [SIZE...]     sizes in MiB (default 1 50); builds into build-bench
#   (or $ZC_BENCH_BUILD); ZC_BENCH_CALCULATOR names another calculator to measure (a build
#   before a change), ZC_BENCH_DISPLAY the X display (default 97), ZC_BENCH_WAYS the ways
#   ("ctrl+v p atspi").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZC_BENCH_BUILD:-$root/build-bench}
sizes=${*:-1 50}
ways=${ZC_BENCH_WAYS:-ctrl+v p atspi}

# AT-SPI needs a session bus: the whole run gets a private one.
if [[ -z ${ZC_BENCH_IN_BUS:-} ]]; then
  bash "$root/scripts/setup.sh" --bench --gui-tests
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZC_BENCH=ON -DZC_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" --target zintra-calculator zc_time_to_paint >/dev/null
  exec env ZC_BENCH_IN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

source "$root/bench/x_desktop.sh" "${ZC_BENCH_DISPLAY:-97}"

probe=$build/bench/libzc_time_to_paint.so
calculator=${ZC_BENCH_CALCULATOR:-$build/src/platform/qt/zintra-calculator}
log=$work/times.log
touch "$log"

# launch [ACCESSIBLE]: the calculator with the settings store of a new user on the "Triangle /
# Line" page, the entry dialog opened by a double-click on point 1's x, the focus in its first
# list (sets $pid, $dialog).
launch() {
  rm -rf "$work/config"
  XDG_CONFIG_HOME=$work/config QT_LINUX_ACCESSIBILITY_ALWAYS_ON=${1:-0} ZC_BENCH_INTERACTION_FD=3 \
    LD_PRELOAD=$probe "$calculator" 3>>"$log" >/dev/null 2>&1 &
  pid=$!
  local window
  window=$(xdotool search --sync --onlyvisible --name '^Zintra Calculator$' | head -1)
  sleep 0.3
  xdotool mousemove --window "$window" 111 16 click 1
  sleep 0.2
  xdotool mousemove --window "$window" 64 75 click --repeat 2 --delay 80 1
  dialog=$(xdotool search --sync --onlyvisible --name '^Multiple Point Entry$' | head -1)
  sleep 0.3
  xdotool mousemove --window "$dialog" 195 47 click 1
  sleep 0.2
}
quit() { kill "$pid"; wait "$pid" 2>/dev/null || true; }
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status"; }
# timed COMMAND...: runs COMMAND and prints the time of the first paint after it in ms, once the
# program has painted (at most 600 s).
timed() {
  local before
  before=$(wc -l <"$log")
  "$@"
  for _ in $(seq 60000); do
    [[ $(wc -l <"$log") -gt $before ]] && break
    sleep 0.01
  done
  tail -n +"$((before + 1))" "$log" | tail -1 | awk '{ printf "%.1f", $1 / 1000 }'
}
key() { xdotool key "$1"; }
click_dialog() { xdotool mousemove --window "$dialog" "$1" "$2" click 1; }

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(date -u +%F), load $(cut -d' ' -f1 /proc/loadavg)"
printf '%-8s %6s %10s %8s %8s %8s %12s %12s\n' way MiB paste_ms end_ms home_ms ok_ms peak_MiB "above/size"
for size in $sizes; do
  list=$work/list.txt
  awk -v bytes=$((size * 1048576)) 'BEGIN { for (i = 0; n < bytes; ++i) {
      row = sprintf("%d\t%d\t%d\n", 100000 + (3 * i) % 900000, 100000 + (3 * i + 1) % 900000, 100000 + (3 * i + 2) % 900000)
      printf "%s", row; n += length(row) } }' >"$list"
  bytes=$(stat -c %s "$list")
  for way in $ways; do
    if [[ $way == atspi ]]; then launch 1; else launch; fi
    base=$(peak_kib)
    case $way in
    ctrl+v | p)
      xclip -selection clipboard -loops 1 "$list" &
      sleep 0.3
      if [[ $way == p ]]; then
        paste=$(timed click_dialog 21 47)
        sleep 0.2
        click_dialog 195 47  # the focus back in the list, from the button
      else
        paste=$(timed key ctrl+v)
      fi
      ;;
    atspi)
      paste=$(/usr/bin/python3 "$root/bench/long_paste_atspi.py" "$pid" "$list")
      ;;
    esac
    sleep 0.2
    end=$(timed key End)
    home=$(timed key Home)
    ok=$(timed click_dialog 236 209)
    peak=$(peak_kib)
    quit
    printf '%-8s %6s %10s %8s %8s %8s %12s %12s\n' "$way" "$size" "$paste" "$end" "$home" "$ok" \
      "$(awk -v k="$peak" 'BEGIN { printf "%.1f", k / 1024 }')" \
      "$(awk -v k="$peak" -v b="$base" -v n="$bytes" 'BEGIN { printf "%.2f", (k - b) * 1024 / n }')"
  done
done
