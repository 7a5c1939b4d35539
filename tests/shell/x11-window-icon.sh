#!/bin/sh
# Under a virtual X server the window's icon (_NET_WM_ICON) holds every size of the program's
# drawing, from 16x16 for menus and panels to 256x256 for taskbars on scaled desktops.
set -u
program=$1
. "$(dirname "$0")/x11.sh"
require_tools Xvfb xdotool xprop

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
start_xvfb "$XDG_RUNTIME_DIR" 1280x1024x24 || exit 1

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
sizes=
if window=$(wait_for_window Form1 20 "$pid"); then
    # The other drawings follow right after the window's first paint.
    for _ in $(seq 50); do
        # -len: xprop cuts a property off after 250000 bytes, halfway into the 256x256 picture.
        sizes=$(xprop -len 1000000 -id "$window" _NET_WM_ICON |
            sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | tr '\n' ' ')
        [ "$sizes" = "16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 " ] && break
        sleep 0.1
    done
fi
kill "$pid"
wait "$pid"
echo "icon sizes: $sizes"
[ "$sizes" = "16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 " ]
