#!/bin/sh
# The program goes on running when the reader of its standard error has gone before Qt warns:
# a style that does not exist makes Qt warn as the program starts, into a pipe that nobody reads
# any more; the window shows all the same and the program ends as usual on SIGTERM. Answering
# --help into such a pipe still ends it by SIGPIPE, as other command-line programs end.
set -u
program=$1
. "$(dirname "$0")/x11.sh"
require_tools Xvfb xdotool

# A signal ignored on entry cannot be given its default action back in sh, and the program would
# survive the closed pipe without any doing of its own.
if [ $(($(awk '/^SigIgn:/ { print "0x" $2 }' /proc/$$/status) & 0x1000)) -ne 0 ]; then
    echo "skipped, SIGPIPE is ignored already"
    exit 77
fi

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
start_xvfb "$XDG_RUNTIME_DIR" 1024x768x24 || exit 1

# Opens descriptor 3 on a pipe whose reader opened it and left again.
open_pipe_without_reader() {
    rm -f "$XDG_RUNTIME_DIR/pipe"
    mkfifo "$XDG_RUNTIME_DIR/pipe"
    (exec <"$XDG_RUNTIME_DIR/pipe") &
    reader=$!
    exec 3>"$XDG_RUNTIME_DIR/pipe"
    wait "$reader"
}

failures=0

open_pipe_without_reader
"$program" --help >&3
status=$?
exec 3>&-
if [ "$status" -eq $((128 + 13)) ]; then
    echo "--help into the closed pipe: ended by SIGPIPE"
else
    echo "--help into the closed pipe: exit code $status, expected $((128 + 13)) (SIGPIPE)"
    failures=$((failures + 1))
fi

open_pipe_without_reader
QT_QPA_PLATFORM=xcb "$program" -style no-such-style >/dev/null 2>&3 &
pid=$!
exec 3>&-
shown=yes
wait_for_window Form1 10 "$pid" >/dev/null || shown=no
kill "$pid" 2>/dev/null
wait "$pid"
status=$?
if [ "$shown" = yes ] && [ "$status" -eq 0 ]; then
    echo "warning into the closed pipe: the window showed, exit code 0 on SIGTERM"
else
    echo "warning into the closed pipe: window shown: $shown, exit code $status, expected 0"
    failures=$((failures + 1))
fi
exit $failures
