#!/usr/bin/env bash
# Takes the screenshots in docs/: each page, the two point-entry dialogs and the About dialog at
# 100 %, 150 % and 200 % scale, and once more at 100 % under qt6ct's dark "darker" colour scheme
# (*-dark.png), and at 100 % in German and Russian (*-de.png, *-ru.png), in a virtual X server with
# a real title bar (Xvfb, openbox, xdotool, ImageMagick and qt6ct).
#   docs/screenshots.sh       builds the calculator where the run command does (build-app/) first
# ZC_DISPLAY (":26") picks the X display instead of a random one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/../scripts/setup.sh" --app --gui-tests
bash "$here/../scripts/build_app.sh" >/dev/null
binary=$here/../build-app/src/platform/qt/zintra-calculator

display=${ZC_DISPLAY:-:$((90 + RANDOM % 100))}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1800x1400x24 >/dev/null 2>&1 & pids+=($!)
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 & pids+=($!)
sleep 1
export DISPLAY=$display

# The calculator's main window, or with "dialog" the dialog it shows over it: found by the process
# and not by title, which is in the window's language.
window() {
  local ids
  until ids=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null) && [[ $1 != dialog || $(wc -l <<<"$ids") -gt 1 ]]; do
    sleep 0.2
  done
  if [[ $1 == dialog ]]; then tail -1 <<<"$ids"; else head -1 <<<"$ids"; fi
}

# The main window or the dialog with its frame, from the root window.
grab() {
  local id extents l r t b x y width height
  id=$(window "$1")
  read -r x y width height < <(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r l r t b <<<"$extents"
  xdotool mousemove 1790 1390
  sleep 0.5
  import -window root -crop "$((width + l + r))x$((height + t + b))+$((x - l))+$((y - t))" +repage "$2"
}

# A click (or, with a third argument 2, a double-click) at (x, y) logical pixels inside the main
# window.
click() {
  local id
  id=$(window main)
  xdotool mousemove --window "$id" "$(awk "BEGIN{print int($1 * $scale)}")" "$(awk "BEGIN{print int($2 * $scale)}")" \
    click --repeat "${3:-1}" --delay 80 1
  sleep 0.5
}

pages=(basic-trig:20 triangle-line:116 two-lines:236 converter:316)
# One run of the calculator at SCALE: every page and the About dialog, their files ending in SUFFIX.
# Further arguments are the run's environment.
take() {
  local scale=$1 suffix=$2 page
  shift 2
  env HOME="$work" XDG_CONFIG_HOME="$work/config" QT_SCALE_FACTOR="$scale" "$@" "$binary" & app=$!
  pids+=($app)
  window main >/dev/null
  sleep 1
  for page in "${pages[@]}"; do
    click "${page#*:}" 16
    grab main "$here/page-${page%%:*}$suffix.png"
  done
  # The two point-entry dialogs, opened by a double-click on point 1's x and closed by their close
  # box (Alt+F4), which changes nothing.
  click 116 16
  click 64 74 2
  grab dialog "$here/form2$suffix.png"
  xdotool key alt+F4
  sleep 0.5
  click 236 16
  click 64 74 2
  grab dialog "$here/form3$suffix.png"
  xdotool key alt+F4
  sleep 0.5
  click 20 16
  click 20 264
  grab dialog "$here/about$suffix.png"
  kill "$app"
  wait "$app" 2>/dev/null || true
}

for scale in 1 1.5 2; do
  case $scale in 1) suffix= ;; 1.5) suffix=-150 ;; 2) suffix=-200 ;; esac
  take "$scale" "$suffix"
done

# A dark desktop: qt6ct with its "darker" scheme and the Fusion style.
mkdir -p "$work/config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
  >"$work/config/qt6ct/qt6ct.conf"
take 1 -dark QT_QPA_PLATFORMTHEME=qt6ct
rm -r "$work/config/qt6ct"
for language in de ru; do
  take 1 "-$language" LANGUAGE="$language"
done
echo "screenshots in $here"
