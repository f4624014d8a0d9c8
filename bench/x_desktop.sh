# Sourced by the benches that drive the real window: an X server of its own (Xvfb on display
# number $1) with a window manager, which gives the window the keyboard focus. Sets $work, a
# private directory that is also the runtime directory; both go when the bench ends.
display=$1
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)  # mode 0700, as a runtime directory must be
trap 'kill $xvfb; rm -rf "$work"' EXIT
for _ in $(seq 50); do [[ -S /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
openbox >/dev/null 2>&1 &
sleep 1  # openbox maps the windows: it must be up before the first one
