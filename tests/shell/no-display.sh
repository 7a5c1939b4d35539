#!/bin/sh
# A program that cannot open its display says why in exactly one line on standard error and ends
# with exit code 1 (no abort, no core, none of Qt's own lines): without any display, with an X
# display that no server answers, with a Wayland display that no compositor answers, and on an
# X server of 8-bit depth. On a working display it prints nothing.
set -u
program=$1
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool not installed"; exit 77; }
done

runtime=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid"; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
# Qt would choose its platform by these; every case names its own.
unset QT_QPA_PLATFORM XDG_SESSION_TYPE DISPLAY WAYLAND_DISPLAY

# Starts a virtual X server with a screen of depth $1; sets display and xvfb_pid.
start_xvfb() {
    rm -f "$runtime/display"
    Xvfb -displayfd 3 -screen 0 "640x480x$1" -nolisten tcp 3>"$runtime/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$runtime/display" ] && break
        sleep 0.1
    done
    display=:$(cat "$runtime/display")
}

stop_xvfb() {
    kill "$xvfb_pid" && wait "$xvfb_pid"
    xvfb_pid=""
}

# Runs the program with the environment $@ (for env); sets status.
run() {
    env "$@" "$program" >"$runtime/stdout" 2>"$runtime/output"
    status=$?
}

failures=0
# Case: name, the line expected on standard error (a basic regular expression, "" for none).
check() {
    name=$1 expected=$2
    lines=$(cat "$runtime/stdout" "$runtime/output" | wc -l)
    if [ -z "$expected" ]; then
        [ "$status" -eq 0 ] && [ "$lines" -eq 0 ] && { echo "$name: silent"; return; }
    elif [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && grep -q "^$expected\$" "$runtime/output" &&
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

start_xvfb 24
stop_xvfb
run DISPLAY="$display"
check "X display without a server" "squares: cannot open a display (DISPLAY=$display): .*[^ ]"

run QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=sq-wl-none
check "Wayland display without a compositor" \
    "squares: cannot open a display (WAYLAND_DISPLAY=sq-wl-none): .*[^ ]"

start_xvfb 8
run DISPLAY="$display"
stop_xvfb
check "X server of 8-bit depth" "squares: cannot open a display (DISPLAY=$display): \
the screen has 8 bits per pixel, squares needs more than 8"

start_xvfb 24
DISPLAY=$display "$program" >"$runtime/stdout" 2>"$runtime/output" &
pid=$!
DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' >/dev/null
kill -s TERM "$pid"
wait "$pid"
status=$?
stop_xvfb
check "working X display" ""

exit $failures
