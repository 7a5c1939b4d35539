#!/bin/sh
# The program under a virtual X server ends silently on SIGTERM, SIGINT and SIGHUP: once its
# window is shown, while the error box is open (a lone "-" typed into an x cell) and while a
# cell is being edited (a 7 typed into it). SIGTERM and SIGHUP end it with exit code 0, as a
# window close does; SIGINT, after the same close, by SIGINT itself (status 130), so that a
# shell loop around it stops. A signal ignored when it started stays ignored: SIGHUP under
# nohup, and SIGINT in a job that a script starts in the background.
set -u
program=$1
. "$(dirname "$0")/x11.sh"
require_tools Xvfb xdotool nohup

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
output=$XDG_RUNTIME_DIR/output
trap 'stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
start_xvfb "$XDG_RUNTIME_DIR" 1280x1024x24 || exit 1
export QT_QPA_PLATFORM=xcb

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

# Reports case $1: fine when $2 is empty, else a failure described by $2, with the output.
report() {
    if [ -z "$2" ]; then
        echo "$1: ok"
        return
    fi
    echo "$1: $2, output:"
    cat "$output"
    failures=$((failures + 1))
}

# A job of this script ignores SIGINT, as the shell sets it; the ending signals get their
# default action back here, whatever the test was started with.
for state in shown box editing; do
    for signal in TERM INT HUP; do
        expected=0
        [ "$signal" = INT ] && expected=130
        env --default-signal=HUP,INT,TERM "$program" >"$output" 2>&1 &
        pid=$!
        reached=yes
        reach "$state" "$pid" || reached=no
        kill -s "$signal" "$pid"
        wait "$pid"
        status=$?
        problem=
        if [ "$reached" != yes ] || [ "$status" -ne "$expected" ] || [ -s "$output" ]; then
            problem="reached: $reached, exit code $status, not $expected"
        fi
        report "SIG$signal, $state: exit code $expected" "$problem"
    done
done

# Starts the program by "$@", where signal $1 is ignored ($2 says how), sends it that signal
# once its window is shown, and checks that it is still running, then that SIGTERM ends it.
check_ignored() {
    signal=$1 how=$2
    shift 2
    "$@" "$program" </dev/null >"$output" 2>&1 &
    pid=$!
    problem=
    if ! wait_for_window Form1 10 "$pid" >/dev/null; then
        problem="no window"
    else
        kill -s "$signal" "$pid"
        sleep 1
        x11_running "$pid" || problem="ended by SIG$signal"
    fi
    kill -s TERM "$pid" 2>/dev/null
    wait "$pid"
    status=$?
    [ -z "$problem" ] && { [ "$status" -ne 0 ] || [ -s "$output" ]; } &&
        problem="exit code $status on SIGTERM after it"
    report "SIG$signal ignored at start, $how" "$problem"
}

check_ignored HUP "under nohup" nohup
check_ignored INT "in a background job of a script" env
exit $failures
