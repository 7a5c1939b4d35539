#!/bin/sh
# Under a virtual X server a selection made with the keys in the count field becomes the
# primary selection, as one made with the mouse does: a middle click elsewhere pastes it.
set -u
program=$1
. "$(dirname "$0")/x11.sh"
require_tools Xvfb xdotool xclip

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
start_xvfb "$XDG_RUNTIME_DIR" 1024x768x24 || exit 1

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
primary=
if wait_for_window Form1 20 "$pid" >/dev/null; then
    # The count field has the focus from the start.
    xdotool key ctrl+a type 12
    xdotool key End shift+Left shift+Left
    for _ in $(seq 50); do
        primary=$(xclip -o -selection primary 2>/dev/null)
        [ "$primary" = 12 ] && break
        sleep 0.1
    done
fi
kill "$pid"
wait "$pid"
echo "primary selection: '$primary'"
[ "$primary" = 12 ]
