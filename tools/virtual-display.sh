# Sourced by scripts that need an X display of their own: start_virtual_display starts Xvfb on
# a free display, points DISPLAY and Qt at it, and makes $work, a private folder; both go away
# when the script exits.
start_virtual_display() {
    work=$(mktemp -d)
    chmod 700 "$work"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
    for _ in $(seq 300); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; return 1; }
    DISPLAY=:$(cat "$work/display")
    XDG_RUNTIME_DIR=$work
    export DISPLAY XDG_RUNTIME_DIR
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# wait_for_window: once the program's window "Mirel" is shown, sets $window to its id; fails,
# saying so, when none appears within 60 seconds. The window must be visible: Qt's hidden leader
# window is named after the program, and xdotool's search ignores case.
wait_for_window() {
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Mirel$' || true)
    window=$(echo "$window" | head -n 1)
    [ -n "$window" ] || { echo "no window named Mirel appeared"; return 1; }
}

# open_window PROGRAM: starts PROGRAM as $app, waits for its window and gives that window the
# keyboard, as a user's click would.
open_window() {
    "$1" &
    app=$!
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
