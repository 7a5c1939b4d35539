#!/bin/sh
# A program that cannot open its display says why in exactly one line on standard error and ends
# with exit code 1 (no abort, no core, none of Qt's own lines): without any display, with an X
# display that no server answers, named by DISPLAY or by -display, with a Wayland display that
# no compositor answers, and on an X server of 8-bit depth. A platform that does not exist gets
# Qt's list of those that do as a second line. On a working display it prints nothing.
set -u
program=$1
. "$(dirname "$0")/x11.sh"
require_tools Xvfb xdotool

runtime=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
# Qt would choose its platform by these; every case names its own.
unset QT_QPA_PLATFORM XDG_SESSION_TYPE DISPLAY WAYLAND_DISPLAY

# Starts a virtual X server with a screen of depth $1; sets display, which the cases name
# themselves (stop_xvfb unsets DISPLAY again).
start_screen() {
    start_xvfb "$runtime" "640x480x$1" || exit 1
    display=$DISPLAY
}

# Runs the program with the environment $@ (for env) and the arguments $arguments; sets status.
arguments=
run() {
    # shellcheck disable=SC2086 # the arguments are split into words on purpose
    env "$@" "$program" $arguments >"$runtime/stdout" 2>"$runtime/output"
    status=$?
}

failures=0
# Case: name, the line expected on standard error (a basic regular expression, "" for none),
# and the second line expected after it, if any.
check() {
    name=$1 expected=$2 second=${3:-}
    lines=$(cat "$runtime/stdout" "$runtime/output" | wc -l)
    if [ -z "$expected" ]; then
        [ "$status" -eq 0 ] && [ "$lines" -eq 0 ] && { echo "$name: silent"; return; }
    elif [ "$status" -eq 1 ] && [ "$lines" -eq $((${second:+1} + 1)) ] &&
        head -n 1 "$runtime/output" | grep -q "^$expected\$" &&
        { [ -z "$second" ] || sed -n 2p "$runtime/output" | grep -q "^$second\$"; } &&
        [ ! -s "$runtime/stdout" ]; then
        echo "$name: $(cat "$runtime/output")"
        return
    fi
    echo "$name: exit code $status, output:"
    cat "$runtime/stdout" "$runtime/output"
    failures=$((failures + 1))
}

run
check "no display" \
    "squares: cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is set): .*[^ ]"

start_screen 24
stop_xvfb
run DISPLAY="$display"
check "X display without a server" "squares: cannot open a display (DISPLAY=$display): .*[^ ]"

# The display asked for is named, not DISPLAY, which Qt does not open then.
arguments="-display $display"
run DISPLAY="$display.7"
check "-display without a server" \
    "squares: cannot open a display (-display $display): could not connect to display $display"
arguments=

arguments="-platform nosuch"
run DISPLAY="$display"
arguments=
check "platform that does not exist" \
    "squares: cannot open a display (DISPLAY=$display): .*\"nosuch\".*" \
    "Available platform plugins are: .*xcb.*"

run QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=sq-wl-none
check "Wayland display without a compositor" \
    "squares: cannot open a display (WAYLAND_DISPLAY=sq-wl-none): .*[^ ]"

start_screen 8
run DISPLAY="$display"
stop_xvfb
check "X server of 8-bit depth" "squares: cannot open a display (DISPLAY=$display): \
the screen has 8 bits per pixel, squares needs more than 8"

start_screen 24
DISPLAY=$display "$program" >"$runtime/stdout" 2>"$runtime/output" &
pid=$!
wait_for_window Form1 20 "$pid" >/dev/null
kill -s TERM "$pid"
wait "$pid"
status=$?
stop_xvfb
check "working X display" ""

exit $failures
