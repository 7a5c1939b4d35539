#!/bin/sh
# The program's command line, one case a row: the arguments, then what follows, "exit N" (it
# ends by itself with status N, without any display to open a window on) or "window" (it shows
# its window "Form1" on the virtual X server named by -display DISPLAY), then the first line of
# standard output and of standard error. A refusal has the hint to --help as its second and
# last line; everything else prints nothing more. Then the answers once more, to a full disk.
# Usage: command-line.sh PROGRAM VERSION
set -u
program=$1 version=$2
. "$(dirname "$0")/x11.sh"
require_tools Xvfb xdotool

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
scratch=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$XDG_RUNTIME_DIR" "$scratch"' EXIT
start_xvfb "$scratch" 1024x768x24 || exit 1
display=$DISPLAY
hint="Try 'squares --help' for more information."
usage="Usage: squares [OPTION]..."
failures=0

fail() {
    echo "squares $arguments: $*"
    failures=$((failures + 1))
}

while IFS='|' read -r arguments outcome out err; do
    arguments=$(echo "$arguments" | sed "s/DISPLAY/$display/; s/ *$//")
    # shellcheck disable=SC2086 # the arguments are split into words on purpose
    set -- $arguments
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        timeout 20 "$program" "$@" >"$scratch/out" 2>"$scratch/err" &
    pid=$!
    if [ "$outcome" = window ]; then
        wait_for_window Form1 10 "$pid" >/dev/null || fail "showed no window"
        kill -s TERM "$pid" 2>/dev/null
        wait "$pid"
        status=$?
        [ "$status" -eq 0 ] || fail "ended with status $status when stopped"
    else
        wait "$pid"
        status=$?
        [ "exit $status" = "$outcome" ] || fail "ended with status $status, not $outcome"
    fi
    expected_err=$err
    [ -n "$err" ] && expected_err=$(printf '%s\n%s' "$err" "$hint")
    [ "$(head -n 1 "$scratch/out")" = "$out" ] || fail "wrote: $(cat "$scratch/out")"
    [ -z "$out" ] || [ "$out" = "$usage" ] || [ "$(wc -l <"$scratch/out")" -eq 1 ] ||
        fail "wrote more than one line: $(cat "$scratch/out")"
    [ "$(cat "$scratch/err")" = "$expected_err" ] ||
        fail "wrote to standard error: $(cat "$scratch/err")"
done <<CASES
--help                                          |exit 0|$usage|
-h                                              |exit 0|$usage|
--version                                       |exit 0|squares $version|
-v                                              |exit 0|squares $version|
-platform offscreen --version                   |exit 0|squares $version|
-style=Fusion -reverse --help                   |exit 0|$usage|
-qwindowgeometry 300x200 -h                     |exit 0|$usage|
--version --bogus                               |exit 0|squares $version|
--bogus --version                               |exit 2||squares: unknown option '--bogus'
-x                                              |exit 2||squares: unknown option '-x'
-                                               |exit 2||squares: unknown option '-'
--                                              |exit 2||squares: unknown option '--'
--help=all                                      |exit 2||squares: unknown option '--help=all'
-platform=xcb                                   |exit 2||squares: unknown option '-platform=xcb'
numbers.txt                                     |exit 2||squares: unexpected argument 'numbers.txt'
-display DISPLAY --bogus                        |exit 2||squares: unknown option '--bogus'
-display DISPLAY                                |window||
--display DISPLAY -platform xcb                 |window||
-display DISPLAY -style Fusion -reverse         |window||
-display DISPLAY --style=Fusion -qwindowgeometry 400x300+20+20|window||
CASES

# An answer that cannot be written is an error, as in coreutils: standard output on a full disk.
for arguments in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$arguments" >/dev/full 2>"$scratch/err"
    status=$?
    [ "$status" -eq 1 ] || fail "ended with status $status on a full standard output, not 1"
    [ "$(cat "$scratch/err")" = "squares: write error: No space left on device" ] ||
        fail "wrote to standard error on a full standard output: $(cat "$scratch/err")"
done
exit $failures
