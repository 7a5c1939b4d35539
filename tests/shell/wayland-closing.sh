#!/bin/sh
# On Wayland, closing the window with the close button of its title bar after an error box has
# been shown and closed ends the program with exit code 0 and no output, in every one of $2
# rounds (50 by default): Qt's teardown of its Wayland connection hangs there now and then.
# Weston runs in a virtual X server, which gives it an input seat that xdotool drives.
set -u
program=$1 rounds=${2:-50}
. "$(dirname "$0")/weston.sh"
require_tools Xvfb weston weston-debug xdotool

runtime=$(mktemp -d)
trap 'stop_weston; rm -rf "$runtime"' EXIT
start_weston "$runtime" x11 || exit 1

# Weston follows the X pointer by its moves, not by its place: pushing both into a corner
# makes them agree from then on, as the X screen and Weston's output have the same size.
xdotool mousemove 1023 767 sleep 0.1 mousemove 0 0 sleep 0.1

# Clicks the toplevel titled $1 at ($2, $3) from the left (or, negative, the right) and the
# top of its frame.
click_in() {
    set -- $(toplevel_frame "$1") "$2" "$3"
    if [ "$5" -lt 0 ]; then x=$(($3 + $5)); else x=$(($1 + $5)); fi
    xdotool mousemove "$x" $(($2 + $6)) sleep 0.1 click 1
}

# Qt's title bar: 3-px edges, a 30-px bar, the close button 18 px wide 5 px from the edge.
close_x=$((-3 - 5 - 9)) close_y=15
# The x cell of data row 1: the grid at (8, 8) of the window's inside, under its header row.
cell_x=$((3 + 40)) cell_y=$((30 + 44))

failures=0
round=1
while [ "$round" -le "$rounds" ]; do
    output="$runtime/output"
    QT_QPA_PLATFORM=wayland "$program" >"$output" 2>&1 &
    pid=$!
    step=started
    if wait_for_toplevel Form1; then
        step="error box"
        click_in Form1 "$cell_x" "$cell_y"
        xdotool type a
        if wait_for_toplevel squares; then
            step="error box closed"
            xdotool key Return
            if wait_for_no_toplevel squares; then
                step="close button clicked"
                click_in Form1 "$close_x" "$close_y"
            fi
        fi
    fi
    ended=no
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || { ended=yes; break; }
        sleep 0.1
    done
    [ "$ended" = yes ] || kill -s KILL "$pid"
    wait "$pid"
    status=$?
    if [ "$step" != "close button clicked" ] || [ "$ended" != yes ] || [ "$status" -ne 0 ] ||
        [ -s "$output" ]; then
        echo "round $round: last step: $step, ended: $ended, exit code $status, output:"
        cat "$output"
        failures=$((failures + 1))
    fi
    round=$((round + 1))
done
echo "$failures of $rounds rounds failed"
[ "$failures" -eq 0 ]
