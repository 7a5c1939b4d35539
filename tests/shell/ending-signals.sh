#!/bin/sh
# The program under a virtual X server ends with exit code 0, silently, on SIGTERM, SIGINT
# and SIGHUP once its window is shown.
set -u
program=$1
command -v xvfb-run >/dev/null || { echo "xvfb-run not installed"; exit 77; }

export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/squares-signals-$$"
mkdir -p "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

xvfb-run -a sh -c '
    program=$1 failures=0
    for signal in TERM INT HUP; do
        output=$(mktemp)
        QT_QPA_PLATFORM=xcb "$program" >"$output" 2>&1 &
        pid=$!
        shown=no
        for _ in $(seq 100); do
            if xwininfo -root -tree 2>/dev/null | grep -q "\"Form1\""; then shown=yes; break; fi
            sleep 0.1
        done
        kill -s "$signal" "$pid"
        wait "$pid"
        status=$?
        if [ "$shown" != yes ] || [ "$status" -ne 0 ] || [ -s "$output" ]; then
            echo "SIG$signal: window shown: $shown, exit code $status, output:"; cat "$output"
            failures=$((failures + 1))
        else
            echo "SIG$signal: exit code 0"
        fi
        rm -f "$output"
    done
    exit $failures
' sh "$program"
