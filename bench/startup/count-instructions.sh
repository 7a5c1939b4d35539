#!/bin/sh
# Counts the instructions that two programs run from their start until they ask the X server to
# map their window (callgrind, every thread), alternating them, and prints the medians and the
# ratio of the first program to the second. The counts hardly vary from run to run, so a
# difference of a percent shows where times would hide it. Runs on the X display named by DISPLAY.
#
# Usage: count-instructions.sh RUNS OURS BASELINE
set -eu
runs=$1
ours=$2
baseline=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the instructions of one run of the program $1.
count() {
    rm -f "$work"/out*
    QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --dump-before=xcb_map_window \
        --callgrind-out-file="$work/out" "$1" >/dev/null 2>"$work/log" &
    pid=$!
    # The first dump is whole once its totals are written; what the program does after it is not
    # counted. For a program that never asks for its window, the count gives up after a minute.
    waited=0
    until grep -qs '^totals:' "$work/out.1"; do
        if [ "$waited" -ge 600 ]; then
            kill "$pid" 2>/dev/null || true
            cat "$work/log" >&2
            echo "$0: $1 did not ask for its window to be mapped" >&2
            exit 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    kill "$pid"
    { wait "$pid"; } 2>/dev/null || true
    sed -n 's/^totals: *//p' "$work/out.1"
}

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

run=0
while [ "$run" -lt "$runs" ]; do
    count "$ours" >>"$work/ours"
    count "$baseline" >>"$work/baseline"
    run=$((run + 1))
done

oursMedian=$(median "$work/ours")
baselineMedian=$(median "$work/baseline")
echo "Instructions from the start to the window's map request (callgrind, median of $runs runs each)"
awk -v ours="$oursMedian" -v baseline="$baselineMedian" 'BEGIN {
    printf "%-10s %14s\n", "", "instructions"
    printf "%-10s %14d\n", "squares", ours
    printf "%-10s %14d\n", "baseline", baseline
    printf "%-10s %14.4f\n", "ratio", ours / baseline
}'
