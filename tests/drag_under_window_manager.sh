#!/bin/bash
# Drags the real program's mouse across its result fields under a real X11 window manager, as
# a user selects text: from text that Tab selected, and over every field in turn, each drag
# leaving its field to the left. Whatever a drag did, Esc must then end the program with
# status 0. Each case starts the program afresh. The controls are found by their names, as a
# screen reader finds them. Runs inside run_with_accessibility_bus.sh, which gives it the
# display and the buses.
# Usage: run_with_accessibility_bus.sh drag_under_window_manager.sh PROGRAM ACCESSIBLE-TREE
#        xfwm4|openbox
set -euo pipefail
program=$1
tree=$2
wm=$3
. "$(dirname "$0")/../tools/virtual-display.sh"
clean_up_on_exit
start_window_manager "$wm"

fields=("A" "A squared" "A cubed" "A to the fourth" "A to the fifth" "A to the sixth"
    "Action on (1, 0)" "Action on (0, 1)" "Action on (1, 1)" "Action on (1, 2)"
    "Action on (1, -2)" "Action on (1, -1)")

# drag FIELD FROM TO: presses the left button in the field's top line, FROM hundredths of its
# width from its left edge, moves along the line through the point halfway to TO, as a quick
# hand does, and releases it there; a negative TO lies left of the field.
drag() {
    local place
    place=$(place_of "$1") || return 1
    point_in "$place" "$2" 15
    xdotool mousedown 1
    point_in "$place" $((($2 + $3) / 2)) 15
    point_in "$place" "$3" 15
    xdotool mouseup 1
}

# Lists and buttons by keyboard, then Calculate by mouse: every field holds two lines of text.
calculate() {
    xdotool key --delay 50 Tab Down Down Tab Down Down Tab Tab space
    point_at Calculate
    xdotool click 1
}

# Tab from Calculate selects all of A, once the focus is there; Ctrl+C until the clipboard holds
# the text tells that it is. The press falls on that selection.
copied() {
    xdotool key ctrl+c
    [ -n "$(timeout 3 xclip -o -selection clipboard 2>/dev/null)" ]
}
tab_into_a_and_drag_left() {
    xdotool key Tab
    within 10 copied || { echo "Tab selected nothing"; return 1; }
    drag A 15 -25
}

# In each field, a drag selects the start of the top line, and a second press on that
# selection drags out of the field.
drag_over_every_field() {
    local field
    for field in "${fields[@]}"; do
        drag "$field" 5 30
        drag "$field" 15 -25
    done
}

failed=0
for sequence in tab_into_a_and_drag_left drag_over_every_field; do
    open_window "$program"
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
