# Sourced by scripts that need an X display of their own: start_virtual_display [WIDTHxHEIGHT]
# starts Xvfb on a free display, 1280x1024 unless told, points DISPLAY and Qt at it, and makes
# $work, a private folder; it fails at once when Xvfb ends without a display. When the script
# ends, by itself or by INT or TERM, the processes listed in $started end, then the display,
# and the folder goes away.
started=""

# An X display number that no X server on this machine uses: one of another root, such as a
# chroot's, shows only by its abstract socket, which every root shares, and a client would reach
# that server instead of ours.
free_display() {
    local listening number=0
    listening=$(cat /proc/net/unix)$'\n'
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] \
        || [[ $listening == *"@/tmp/.X11-unix/X$number"$'\n'* ]]; do
        number=$((number + 1))
    done
    echo "$number"
}

start_virtual_display() {
    local size=${1:-1280x1024}
    work=$(mktemp -d)
    chmod 700 "$work"
    xvfb=""
    # shellcheck disable=SC2086 # one word per process
    trap 'kill $started 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    # Another script may take the same free number first; Xvfb then ends, and the next is tried.
    # Without -noreset the server starts afresh each time its last client leaves, and drops a
    # client that connects meanwhile, as a window manager does beside the probes that wait for it.
    local attempt
    for attempt in $(seq 10); do
        Xvfb ":$(free_display)" -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp \
            3>"$work/display" 2>"$work/xvfb.log" &
        xvfb=$!
        for _ in $(seq 300); do
            [ -s "$work/display" ] && break 2
            kill -0 $xvfb 2>/dev/null || break
            sleep 0.1
        done
        kill $xvfb 2>/dev/null || true
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start:"
        cat "$work/xvfb.log"
        return 1
    fi
    DISPLAY=:$(cat "$work/display")
    XDG_RUNTIME_DIR=$work
    export DISPLAY XDG_RUNTIME_DIR
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# work_on_the_display_given: for a script run on a display that it was given, as inside
# tests/run_with_accessibility_bus.sh: makes $work, a private folder; when the script ends, by
# itself or by INT or TERM, the processes listed in $started end and the folder goes away.
work_on_the_display_given() {
    work=$(mktemp -d)
    # shellcheck disable=SC2086 # one word per process
    trap 'kill $started 2>/dev/null || true; rm -rf "$work"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# own_session_bus SCRIPT [ARGUMENT...]: runs the script again, once, under a D-Bus session of
# its own that ends with it: xfwm4 reads its settings through xfconf, over the session bus, and
# a fresh system has no bus to start on demand.
own_session_bus() {
    if [ -z "${MIREL_OWN_SESSION_BUS:-}" ]; then
        MIREL_OWN_SESSION_BUS=1 exec dbus-run-session -- "$@"
    fi
}

# start_window_manager xfwm4|openbox: starts that window manager on the display as
# $wm_process, one of the processes that end with the script, and fails unless it manages the
# display within 30 seconds.
start_window_manager() {
    case $1 in
    xfwm4) xfwm4 --compositor=off --sm-client-disable >"$work/wm.log" 2>&1 & ;;
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    *) echo "unknown window manager $1"; return 1 ;;
    esac
    wm_process=$!
    started="$started $wm_process"
    for _ in $(seq 300); do
        wmctrl -m >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "the window manager did not start:"
    cat "$work/wm.log"
    return 1
}

# The waits below ask again every tenth of a second rather than block in one long command,
# which would hold INT and TERM back until it ended.

# wait_for_window: once the program's window "Mirel" is shown, sets $window to its id; fails,
# saying so, when none appears within 60 seconds. The window must be visible: Qt's hidden
# leader window is named after the program, and xdotool's search ignores case.
wait_for_window() {
    for _ in $(seq 600); do
        if window=$(xdotool search --onlyvisible --name '^Mirel$'); then
            window=${window%%$'\n'*}
            return 0
        fi
        sleep 0.1
    done
    echo "no window named Mirel appeared"
    return 1
}

# within SECONDS COMMAND...: whether the command succeeds within so many seconds.
within() {
    for _ in $(seq $(($1 * 10))); do
        "${@:2}" && return 0
        sleep 0.1
    done
    return 1
}

# ends_within SECONDS PROCESS: whether the process ends within so many seconds.
has_ended() { ! kill -0 "$1" 2>/dev/null; }
ends_within() { within "$1" has_ended "$2"; }

# open_window PROGRAM: starts PROGRAM as $app, waits for its window and gives that window the
# keyboard, as a user's click would.
open_window() {
    "$1" &
    app=$!
    started="$started $app"
    wait_for_window
    timeout 60 xdotool windowfocus --sync "$window"
}

# press_f1: presses F1 by its key code in the display's keymap. Asked for the key by name,
# xdotool on Debian unstable adds Alt, and Alt+F1 is not the help key.
press_f1() {
    local keymap
    keymap=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null)
    xdotool key "$(echo "$keymap" | awk '
        /^ *<[A-Za-z0-9+-]+> *= *[0-9]+;/ { name = $1; gsub(/[<>]/, "", name); code[name] = $3 + 0 }
        /^ *key <[A-Za-z0-9+-]+>/ { key = $2; gsub(/[<>]/, "", key) }
        /symbols\[Group1\] *= *\[ *F1 *[],]/ && !found { print code[key]; found = 1 }')"
}

# point_at X Y: moves the pointer to a point of the program's form, given in dialog units (the
# form is 320 by 257 of them), once $WIDTH and $HEIGHT hold the size of its $window.
point_at() {
    timeout 60 xdotool mousemove --sync --window "$window" $(($1 * WIDTH / 320)) $(($2 * HEIGHT / 257))
}
