#!/bin/bash
# scripts/run-squares without a display: the program runs under a virtual X server with a
# private runtime directory of its own (so Qt has nothing to complain about), which is gone
# again once Ctrl+C has stopped it.
set -u
script=$1 program=$2
. "$(dirname "$0")/x11.sh"
require_tools xvfb-run xwininfo import

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
output=$scratch/output

# With job control the script runs in a process group of its own, which Ctrl+C signals as a
# whole, and does not ignore SIGINT (as background jobs of sh do); unlike dash, bash offers job
# control without a terminal.
# The test's own platform setting goes too: `make run` knows none.
set -m
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM TMPDIR="$scratch" \
    SQUARES_SCREENSHOT="$scratch/shot.png" "$script" "$program" >"$output" 2>&1 &
group=$!
set +m
for _ in $(seq 200); do
    grep -q "Press Ctrl+C" "$output" && break
    sleep 0.1
done

failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

grep -q "Press Ctrl+C" "$output" || fail "the program did not start in time"
runtime=$(find "$scratch" -maxdepth 1 -name 'squares-runtime.*')
[ -n "$runtime" ] || fail "no runtime directory while the program runs"
[ -z "$runtime" ] || [ "$(stat -c %a "$runtime")" = 700 ] ||
    fail "the runtime directory has mode $(stat -c %a "$runtime"), not 700"

kill -INT -- "-$group"
wait "$group"
[ -z "$(find "$scratch" -maxdepth 1 -name 'squares-runtime.*')" ] ||
    fail "the runtime directory is left behind"
# Ctrl+C reaches the X server too, which may go before the program does and make it say so;
# what matters here is Qt's word on the runtime directory.
if grep QStandardPaths "$output"; then
    fail "Qt complains about the runtime directory (above)"
fi
exit $failures
