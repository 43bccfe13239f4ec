# Sourced by scripts that need an X display of their own: start_virtual_display [WIDTHxHEIGHT]
# starts Xvfb on a free display, 1280x1024 unless told, points DISPLAY and Qt at it, and makes
# $work, a private folder; it fails at once when Xvfb ends without a display. When the script
# ends, by itself or by INT or TERM, the processes listed in $started end, then the display,
# and the folder goes away (clean_up_on_exit in tests/lib/script.sh).
. "$(dirname "${BASH_SOURCE[0]}")/../tests/lib/script.sh"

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
    clean_up_on_exit
    # Another script may take the same free number first; Xvfb then ends, and the next is tried.
    # Without -noreset the server starts afresh each time its last client leaves, and drops a
    # client that connects meanwhile, as a window manager does beside the probes that wait for it.
    local attempt
    for attempt in $(seq 10); do
        Xvfb ":$(free_display)" -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp \
            3>"$work/display" 2>"$work/xvfb.log" &
        xvfb=$!
        started="$started $xvfb"
        within 30 displayed_or_ended
        [ -s "$work/display" ] && break
        kill $xvfb 2>/dev/null || true
        started=${started% "$xvfb"}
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

# Xvfb has said which display it serves, or it has ended.
displayed_or_ended() { [ -s "$work/display" ] || has_ended "$xvfb"; }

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
    within 30 wmctrl -m >/dev/null 2>&1 && return 0
    echo "the window manager did not start:"
    cat "$work/wm.log"
    return 1
}

# shown_windows NAME [BUT]: the ids of the shown windows named NAME, in any case as xdotool's
# search matches it, other than the window BUT, one a line; fails when there is none. Only
# shown ones: Qt's hidden leader window is named after the program.
shown_windows() {
    xdotool search --onlyvisible --name "^$1\$" | grep -vx "${2:-}"
}

# message_boxes: the program's message boxes and its help, which are captioned with its file
# name, as shown_windows gives them; its main window, $window, is not one of them.
message_boxes() { shown_windows "$(basename "$program")" "$window"; }

# wait_for_window: once the program's window "Mirel" is shown, sets $window to its id; fails,
# saying so, when none appears within 60 seconds.
wait_for_window() {
    if window=$(within 60 shown_windows Mirel); then
        window=${window%%$'\n'*}
        return 0
    fi
    echo "no window named Mirel appeared"
    return 1
}

# open_window PROGRAM: starts PROGRAM as $app, waits for its window and gives that window the
# keyboard, as a user's click would.
open_window() {
    "$1" &
    app=$!
    started="$started $app"
    wait_for_window
    timeout 60 xdotool windowfocus --sync "$window"
}

# press_function_key F1|F2|...: presses that key by its key code in the display's keymap. Asked
# for the key by name, xdotool on Debian unstable adds Alt, and Alt+F1 is not the help key.
press_function_key() {
    local keymap
    keymap=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null)
    xdotool key "$(echo "$keymap" | awk -v wanted="$1" '
        /^ *<[A-Za-z0-9+-]+> *= *[0-9]+;/ { name = $1; gsub(/[<>]/, "", name); code[name] = $3 + 0 }
        /^ *key <[A-Za-z0-9+-]+>/ { key = $2; gsub(/[<>]/, "", key) }
        $0 ~ "symbols\\[Group1\\] *= *\\[ *" wanted " *[],]" && !found { print code[key]; found = 1 }')"
}

# place_of NAME: where the program's control of that accessible name is shown, as a screen
# reader finds it on the accessibility bus with $tree (tests/accessibletree.cpp): "X Y WIDTH
# HEIGHT" in pixels of the screen; fails, saying so, when no such control is shown within 30
# seconds.
place_of() {
    within 30 "$tree" "$1" || { echo "no control named \"$1\" is shown" >&2; return 1; }
}

# point_in PLACE [ACROSS DOWN]: moves the pointer to the point that lies ACROSS and DOWN
# hundredths of the place's width and height from its top left corner, its middle unless told;
# the point may lie outside it.
point_in() {
    local x y width height
    read -r x y width height <<<"$1"
    timeout 60 xdotool mousemove --sync $((x + width * ${2:-50} / 100)) $((y + height * ${3:-50} / 100))
}

# point_at NAME: moves the pointer to the middle of the control of that accessible name.
point_at() {
    local place
    place=$(place_of "$1") || return 1
    point_in "$place"
}
