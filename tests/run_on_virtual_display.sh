#!/bin/bash
# Starts the real program on a virtual X display of its own, waits for its window "Mirel",
# opens the picture of the action with F2 and closes it with Esc, then closes the window with
# Esc as a user would, and expects the program to end with status 0. No window manager hands
# the keyboard from window to window here: the program does.
set -euo pipefail
program=$1
. "$(dirname "$0")/../tools/virtual-display.sh"
start_virtual_display

open_window "$program"
picture_shown() { xdotool search --onlyvisible --name '^Action of A$' >/dev/null; }
press_function_key F2
within 60 picture_shown || { echo "F2 opened no picture of the action"; exit 1; }
xdotool key Escape
within 60 eval '! picture_shown' || { echo "Esc did not close the picture"; exit 1; }
has_the_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; }
within 60 has_the_keyboard \
    || { echo "the window did not get the keyboard back: $(xdotool getwindowfocus 2>&1)"; exit 1; }
xdotool key Escape
status=0
ends_within 60 $app || { echo "the program did not end after Esc"; exit 1; }
wait $app || status=$?
echo "ended with status $status"
[ "$status" -eq 0 ]
