#!/bin/sh
# On a headless Weston the program runs natively on Wayland: its window maps with the app id $2
# (the desktop entry's name), and SIGTERM and SIGHUP end it with exit code 0 and no output, as
# on X11, and SIGINT by SIGINT (status 130).
set -u
program=$1 app_id=$2
. "$(dirname "$0")/weston.sh"
require_tools weston weston-debug

runtime=$(mktemp -d)
trap 'stop_weston; rm -rf "$runtime"' EXIT
start_weston "$runtime" headless || exit 1

failures=0
for signal in TERM INT HUP; do
    expected=0
    [ "$signal" = INT ] && expected=130
    output="$runtime/output"
    # A job of this script ignores SIGINT, as the shell sets it, and so would the program.
    QT_QPA_PLATFORM=wayland env --default-signal=HUP,INT,TERM "$program" >"$output" 2>&1 &
    pid=$!
    mapped=no
    wait_for_toplevel Form1 && mapped=yes
    got_id=$(toplevel_app_id Form1)
    kill -s "$signal" "$pid"
    wait "$pid"
    status=$?
    if [ "$mapped" != yes ] || [ "$got_id" != "$app_id" ] || [ "$status" -ne "$expected" ] ||
        [ -s "$output" ]; then
        echo "SIG$signal: mapped: $mapped, app id: $got_id, exit code $status, not $expected, output:"
        cat "$output"
        failures=$((failures + 1))
    else
        echo "SIG$signal: app id $got_id, exit code $expected"
    fi
done
exit $failures
