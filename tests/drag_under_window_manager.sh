#!/bin/bash
# Drags the real program's mouse across its result fields under a real X11 window manager, as
# a user selects text: from text that Tab selected, and over every field in turn, each drag
# leaving its field to the left. Whatever a drag did, Esc must then end the program with
# status 0. Each case starts the program afresh.
# Usage: drag_under_window_manager.sh PROGRAM xfwm4|openbox
set -euo pipefail
program=$1
wm=$2
. "$(dirname "$0")/../tools/virtual-display.sh"
own_session_bus "$0" "$@"
start_virtual_display
start_window_manager "$wm"

# The result fields' top left corners in dialog units: A to A^6, then the actions.
fields=(267,17 268,53 268,88 267,124 267,161 267,194 190,17 190,53 190,88 190,124 190,161 190,194)

# drag X1 X2 Y: presses the left button at one point of the form, moves along the row through
# the point halfway to the other, as a quick hand does, and releases it there.
drag() {
    point_at "$1" "$3"
    xdotool mousedown 1
    point_at $((($1 + $2) / 2)) "$3"
    point_at "$2" "$3"
    xdotool mouseup 1
}

# Lists and buttons by keyboard, then Calculate by mouse: every field holds two lines of text.
calculate() {
    xdotool key --delay 50 Tab Down Down Tab Down Down Tab Tab space
    point_at 49 167
    xdotool click 1
}

# Tab from Calculate selects all of A, once the focus is there; Ctrl+C until the clipboard holds
# the text tells that it is. The press falls on that selection.
tab_into_a_and_drag_left() {
    xdotool key Tab
    for _ in $(seq 100); do
        xdotool key ctrl+c
        [ -n "$(timeout 3 xclip -o -selection clipboard 2>/dev/null)" ] && break
        sleep 0.1
    done
    [ -n "$(timeout 3 xclip -o -selection clipboard 2>/dev/null)" ] || { echo "Tab selected nothing"; return 1; }
    drag 273 257 22
}

# In each field, a drag selects the start of the top line, and a second press on that
# selection drags out of the field.
drag_over_every_field() {
    for field in "${fields[@]}"; do
        x=${field%,*} y=$((${field#*,} + 5))
        drag $((x + 2)) $((x + 12)) "$y"
        drag $((x + 6)) $((x - 10)) "$y"
    done
}

failed=0
for sequence in tab_into_a_and_drag_left drag_over_every_field; do
    open_window "$program"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    calculate
    "$sequence"
    xdotool key Escape
    if ! ends_within 30 "$app"; then
        echo "$wm, $sequence: the program did not end on Esc"
        kill "$app"
        failed=1
        continue
    fi
    status=0
    wait "$app" || status=$?
    echo "$wm, $sequence: Esc ended the program with status $status"
    [ "$status" -eq 0 ] || failed=1
done
exit $failed
