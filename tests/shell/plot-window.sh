#!/bin/sh
# The plot window under a window manager: Ctrl+G opens it, all of it on the screen; closing it
# leaves the main window open, and closing the main window with the plot open closes both and
# ends the program with status 0.
set -u
program=$1
. "$(dirname "$0")/x11.sh"
require_tools Xvfb xdotool xwininfo xprop openbox

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
# The title "График y(x)=x^2" as the regular expression that xdotool searches by.
plot='График y\(x\)=x\^2'

fail() {
    echo "$*"
    exit 1
}

# Whether the outermost window around window $1, the window manager's frame, lies within the
# screen; `frame` says where it lies, "left top width height".
on_screen() {
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    outer=$1
    while :; do
        above=$(xwininfo -children -id "$outer" | awk '/Parent window id:/ { print $4 }')
        [ "$above" = "$root" ] && break
        outer=$above
    done
    frame=$(xwininfo -id "$outer" | awk '/Absolute upper-left X:/ { left = $4 }
        /Absolute upper-left Y:/ { top = $4 } /Width:/ { width = $2 } /Height:/ { height = $2 }
        END { print left, top, width, height }')
    echo "$frame" | awk '{ exit !($1 >= 0 && $2 >= 0 && $1 + $3 <= 1024 && $2 + $4 <= 768) }'
}

start_xvfb "$XDG_RUNTIME_DIR" 1024x768x24 || exit 1
XDG_CONFIG_HOME=$XDG_RUNTIME_DIR XDG_CACHE_HOME=$XDG_RUNTIME_DIR openbox >/dev/null 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q CARDINAL && break
    sleep 0.1
done
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
pid=$!
main=$(wait_for_window Form1 10 "$pid") || exit 1
sleep 0.5

xdotool windowactivate --sync "$main" key ctrl+g
window=$(wait_for_window "$plot" 10 "$pid") || fail "Ctrl+G opened no plot window"
sleep 0.5
on_screen "$window" || fail "the plot window lies off the screen: $frame"
echo "plot window at $frame"

xdotool windowactivate --sync "$window" key alt+F4
sleep 1
xdotool search --onlyvisible --name "^$plot\$" >/dev/null && fail "the plot window stayed open"
xdotool search --onlyvisible --name "^Form1\$" >/dev/null || fail "the main window closed with it"

xdotool windowactivate --sync "$main" key ctrl+g
wait_for_window "$plot" 10 "$pid" >/dev/null || fail "Ctrl+G did not open the plot again"
xdotool windowactivate --sync "$main" key alt+F4
for _ in $(seq 100); do
    x11_running "$pid" || break
    sleep 0.1
done
x11_running "$pid" && fail "the program still runs after its main window closed"
wait "$pid"
status=$?
kill "$openbox_pid" 2>/dev/null && wait "$openbox_pid"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "closing the main window with the plot open ended the program with 0"
