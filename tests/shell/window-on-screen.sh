#!/bin/sh
# The window opens with all of it, window manager's frame included, on the screen: under Openbox
# and without a window manager, on small screens and at scale factors of 2 and 3; on a screen
# with room for it, exactly at its designed place (350, 53).
set -u
program=$1
. "$(dirname "$0")/x11.sh"
require_tools Xvfb xdotool xwininfo xprop openbox

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT

# The window that holds window $1.
parent() {
    xwininfo -children -id "$1" | awk '/Parent window id:/ { print $4 }'
}

# Starts the program on a screen of $1 x $2 pixels, under Openbox when $3 is "openbox", with
# the environment settings that follow; prints where the outermost window around it (the frame,
# or the window itself without a window manager) lies, and whether it is a frame:
# "left top width height framed|bare".
opened() {
    size="$1x$2" manager=$3
    shift 3
    start_xvfb "$XDG_RUNTIME_DIR" "${size}x24" || return
    openbox_pid=
    if [ "$manager" = openbox ]; then
        # Its own empty settings and cache: the system-wide defaults, nothing left behind.
        XDG_CONFIG_HOME=$XDG_RUNTIME_DIR XDG_CACHE_HOME=$XDG_RUNTIME_DIR \
            openbox >/dev/null 2>&1 &
        openbox_pid=$!
        # Openbox sets the work area once its start-up is done; a program started earlier
        # may wait in vain for its answers.
        for _ in $(seq 100); do
            xprop -root _NET_WORKAREA 2>/dev/null | grep -q CARDINAL && break
            sleep 0.1
        done
    fi
    env "$@" QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
    pid=$!
    window=$(wait_for_window Form1 10 "$pid")
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    # Once mapped, the window manager may still be putting it into its frame.
    if [ "$manager" = openbox ] && [ -n "$window" ]; then
        for _ in $(seq 100); do
            [ "$(parent "$window")" != "$root" ] && break
            sleep 0.1
        done
    fi
    sleep 0.5
    outer=$window
    while [ -n "$outer" ]; do
        above=$(parent "$outer")
        [ "$above" = "$root" ] && break
        outer=$above
    done
    kind=framed
    [ "$outer" = "$window" ] && kind=bare
    [ -n "$outer" ] && xwininfo -id "$outer" | awk -v kind=$kind '
        /Absolute upper-left X:/ { left = $4 } /Absolute upper-left Y:/ { top = $4 }
        /Width:/ { width = $2 } /Height:/ { height = $2 }
        END { print left, top, width, height, kind }'
    kill "$pid"
    wait "$pid"
    if [ -n "$openbox_pid" ]; then
        kill "$openbox_pid" 2>/dev/null && wait "$openbox_pid"
    fi
    stop_xvfb
}

failures=0
# Opens the window on a screen of $1 ("width height") under $2 (openbox or none) with the
# settings after $3 and checks $3, an awk condition on its left, top, right and bottom (the
# first pixels past it), on framed, and on the screen's width and height.
check() {
    screen=$1 manager=$2 condition=$3
    shift 3
    what="$(echo "$screen" | tr " " x), $manager${*:+, $*}"
    # shellcheck disable=SC2086
    seen=$(opened $screen "$manager" "$@")
    if echo "$seen $screen" | awk "{ left = \$1; top = \$2; right = \$1 + \$3; bottom = \$2 + \$4
                                   framed = \$5 == \"framed\"; width = \$6; height = \$7 }
                                   END { exit !($condition) }"; then
        echo "$what: at $seen"
    else
        echo "$what: at ${seen:-nowhere}, expected $condition"
        failures=$((failures + 1))
    fi
}

inside='left >= 0 && top >= 0 && right <= width && bottom <= height'
check "640 480" openbox "framed && $inside && top == 53 && right == width"
# 53 at twice the size; the frame's odd pixels are rounded up to whole logical ones.
check "1280 1024" openbox "framed && $inside && top == 106 && right >= width - 1" \
    QT_SCALE_FACTOR=2
check "320 240" openbox "framed && left == 0 && top == 0"
check "320 240" none "left == 0 && top == 0"
# On a screen smaller than it, the window opens at the screen's size, all of it on the screen.
check "320 240" openbox "framed && $inside && right == width && bottom == height"
check "1280 1024" openbox "framed && $inside && right >= width - 2" QT_SCALE_FACTOR=3
check "640 480" none "$inside && top == 53 && right == width"
check "1920 1080" openbox "framed && left == 350 && top == 53"
check "1024 768" none "left == 350 && top == 53"
exit $failures
