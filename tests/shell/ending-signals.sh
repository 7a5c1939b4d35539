#!/bin/sh
# The program under a virtual X server ends with exit code 0, silently, on SIGTERM, SIGINT
# and SIGHUP: once its window is shown, while the error box is open (a lone "-" typed into an
# x cell) and while a cell is being edited (a 7 typed into it).
set -u
program=$1
. "$(dirname "$0")/x11.sh"
require_tools Xvfb xdotool

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
start_xvfb "$XDG_RUNTIME_DIR" 1280x1024x24 || exit 1

failures=0

# Brings the program running as process $2 into state $1 and tells whether it got there.
reach() {
    window=$(wait_for_window Form1 10 "$2") || return 1
    [ "$1" = shown ] && return
    # The x cell of data row 1: the grid at (8, 8), under its 24-px header row.
    xdotool mousemove --window "$window" 40 44 click 1
    case $1 in
    box) xdotool type -- "-" && wait_for_window squares 10 "$2" >/dev/null ;;
    editing) xdotool type 7 && sleep 0.5 ;;
    esac
}

for state in shown box editing; do
    for signal in TERM INT HUP; do
        output=$(mktemp)
        QT_QPA_PLATFORM=xcb "$program" >"$output" 2>&1 &
        pid=$!
        reached=yes
        reach "$state" "$pid" || reached=no
        kill -s "$signal" "$pid"
        wait "$pid"
        status=$?
        if [ "$reached" != yes ] || [ "$status" -ne 0 ] || [ -s "$output" ]; then
            echo "SIG$signal, $state: reached: $reached, exit code $status, output:"
            cat "$output"
            failures=$((failures + 1))
        else
            echo "SIG$signal, $state: exit code 0"
        fi
        rm -f "$output"
    done
done
exit $failures
