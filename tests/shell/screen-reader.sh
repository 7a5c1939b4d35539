#!/bin/sh
# What a screen reader finds in the program (screen-reader.py), over AT-SPI on a virtual X
# server, with a session bus and an accessibility bus of the test's own; xdotool types and
# clicks as a user does.
set -u
program=$1
here=$(dirname "$0")
# Debian's python3-pyatspi is installed for Debian's own interpreter, whatever else is on PATH.
python=/usr/bin/python3
. "$here/x11.sh"
require_tools Xvfb dbus-run-session xdotool
"$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "skipped, not installed: python3-pyatspi"; exit 77; }

# The buses are the test's own: none of a desktop the test may run on.
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
start_xvfb "$XDG_RUNTIME_DIR" 1280x1024x24 || exit 1

dbus-run-session -- "$python" "$here/screen-reader.py" "$program"
