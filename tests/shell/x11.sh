# The shared set-up of the display tests, sourced by them and by weston.sh: require_tools,
# start_xvfb and stop_xvfb, and wait_for_window. Its own variables start with x11_, so as not
# to change the tests'.

# Ends the test as skipped (exit code 77, the tests' SKIP_RETURN_CODE) unless every command
# named is installed.
require_tools() {
    x11_missing=
    for x11_tool in "$@"; do
        command -v "$x11_tool" >/dev/null 2>&1 || x11_missing="$x11_missing $x11_tool"
    done
    [ -z "$x11_missing" ] && return
    echo "skipped, not installed:$x11_missing"
    exit 77
}

# Whether process $1 runs: one that ended stays a zombie, which kill -0 still finds, until its
# parent waits for it, and the parent may be this very shell, busy waiting here.
x11_running() {
    kill -0 "$1" 2>/dev/null || return 1
    [ -r "/proc/$1/stat" ] || return 0
    [ "$(sed -n 's/^[0-9]* (.*) \(.\) .*/\1/p' "/proc/$1/stat")" != Z ]
}

# Starts a virtual X server with a screen of $2 (width x height x depth, as 1024x768x24) and
# exports DISPLAY for it; its display number and log go into the caller's folder $1. The
# server picks a free display itself (-displayfd) and says so once it accepts clients, so two
# starting at once do not race for one as with xvfb-run -a. -noreset: by default the server
# resets when its last client leaves, and refuses the next program that connects meanwhile.
# Waits up to 20 s; sets xvfb_pid. One server at a time: the one started before goes first.
start_xvfb() {
    stop_xvfb
    rm -f "$1/display"
    Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp -noreset 3>"$1/display" >"$1/xvfb.log" 2>&1 &
    xvfb_pid=$!
    x11_deadline=$(($(date +%s) + 20))
    until [ -s "$1/display" ]; do
        x11_failure=
        x11_running "$xvfb_pid" || x11_failure="ended at its start"
        [ "$(date +%s)" -gt "$x11_deadline" ] && x11_failure="did not start within 20 s"
        if [ -n "$x11_failure" ]; then
            echo "Xvfb with a screen of $2 $x11_failure:" >&2
            cat "$1/xvfb.log" >&2
            stop_xvfb
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=:$(cat "$1/display")
    export DISPLAY
}

# Stops the server of start_xvfb, if any; DISPLAY goes with it.
stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid"
    fi
    xvfb_pid=""
    unset DISPLAY
    return 0
}

# Waits up to $2 seconds (10 unless given) for a visible window titled exactly $1 on DISPLAY
# and prints its id; fails, saying so on standard error, when none shows by then or when the
# process $3, if given, ends first.
wait_for_window() {
    x11_seconds=${2:-10}
    x11_deadline=$(($(date +%s) + x11_seconds))
    while :; do
        x11_window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$x11_window" ] && { echo "$x11_window"; return; }
        if [ -n "${3:-}" ] && ! x11_running "$3"; then
            echo "no window '$1': process $3 ended without showing it" >&2
            return 1
        fi
        [ "$(date +%s)" -gt "$x11_deadline" ] && break
        sleep 0.1
    done
    echo "no visible window '$1' on display ${DISPLAY:-(none)} within $x11_seconds s" >&2
    return 1
}
