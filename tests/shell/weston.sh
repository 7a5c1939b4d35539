# Weston for the Wayland tests, sourced by them: start_weston and stop_weston, and questions
# about the toplevels on screen, answered from Weston's scene graph (weston --debug). Brings
# x11.sh, next to it, along.

. "$(dirname "$0")/x11.sh"

# Starts Weston in folder $1 (private to the caller: it holds the socket) on back end $2:
# headless, or x11, in a virtual X server of its own of the same size as Weston's output.
# Exports XDG_RUNTIME_DIR and WAYLAND_DISPLAY, and DISPLAY for x11.
start_weston() {
    chmod 0700 "$1"
    export XDG_RUNTIME_DIR="$1" WAYLAND_DISPLAY=sq-wl-test
    unset DISPLAY
    # A plain background and no panel or animations: toplevels show at once, where the scene
    # graph says.
    cat >"$1/weston.ini" <<EOF
[shell]
background-color=0xff202020
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF
    if [ "$2" = x11 ]; then
        start_xvfb "$1" 1024x768x24 || return 1
    fi
    weston --debug --config="$1/weston.ini" --backend="$2-backend.so" --use-pixman \
        --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 >"$1/weston.log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 100); do
        weston-debug --list >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "Weston did not start:"
    cat "$1/weston.log"
    return 1
}

stop_weston() {
    if [ -n "${weston_pid:-}" ]; then
        kill "$weston_pid" 2>/dev/null && wait "$weston_pid"
    fi
    weston_pid=""
    stop_xvfb
}

# The description line of the toplevel titled $1 and the line after it, "position: (x1, y1) ->
# (x2, y2)"; nothing while there is none.
toplevel_view() {
    weston-debug scene-graph 2>/dev/null |
        awk -v title="top-level window '$1'" 'index($0, title) { n = 2 } n && n-- { print }'
}

# The frame of the toplevel titled $1, title bar included: "x1 y1 x2 y2".
toplevel_frame() {
    toplevel_view "$1" | sed -n 's/.*position: (\(.*\), \(.*\)) -> (\(.*\), \(.*\)).*/\1 \2 \3 \4/p'
}

# The app id of the toplevel titled $1.
toplevel_app_id() {
    toplevel_view "$1" | sed -n "s/.*top-level window '.*' of \(.*\), 0x[0-9a-f]*).*/\1/p"
}

# Waits up to 10 s for a toplevel titled $1 to be mapped.
wait_for_toplevel() {
    for _ in $(seq 100); do
        [ -n "$(toplevel_view "$1")" ] && return
        sleep 0.1
    done
    return 1
}

# Waits up to 10 s for the toplevel titled $1 to be gone.
wait_for_no_toplevel() {
    for _ in $(seq 100); do
        [ -z "$(toplevel_view "$1")" ] && return
        sleep 0.1
    done
    return 1
}
