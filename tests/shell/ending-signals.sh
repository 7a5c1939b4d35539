#!/bin/sh
# The program under a virtual X server ends with exit code 0, silently, on SIGTERM, SIGINT
# and SIGHUP: once its window is shown, while the error box is open (a lone "-" typed into an
# x cell) and while a cell is being edited (a 7 typed into it).
set -u
program=$1
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool not installed"; exit 77; }
done

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# -noreset: by default the server resets when its last client leaves, and refuses the next
# program that connects meanwhile.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" sh -c '
    program=$1 failures=0

    # Waits up to 10 s for a visible window named $1; prints its id.
    visible() {
        for _ in $(seq 100); do
            xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return
            sleep 0.1
        done
        return 1
    }

    # Brings the running program into state $1 and tells whether it got there.
    reach() {
        window=$(visible Form1) || return 1
        [ "$1" = shown ] && return
        # The x cell of data row 1: the grid at (8, 8), under its 24-px header row.
        xdotool mousemove --window "$window" 40 44 click 1
        case $1 in
        box) xdotool type -- "-" && visible squares >/dev/null ;;
        editing) xdotool type 7 && sleep 0.5 ;;
        esac
    }

    for state in shown box editing; do
        for signal in TERM INT HUP; do
            output=$(mktemp)
            QT_QPA_PLATFORM=xcb "$program" >"$output" 2>&1 &
            pid=$!
            reached=yes
            reach "$state" || reached=no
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
' sh "$program"
