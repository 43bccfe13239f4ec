#!/bin/bash
# Turns the wheel of a virtual X display's mouse over the real program's top lists. The two top
# entries "0" are what "Make Determinant 1" refuses with a message box, so the box tells whether
# the notches picked them: with "Done" focused they must not, with each list focused they must.
# The lists and the button are found by their names, as a screen reader finds them. Runs inside
# run_with_accessibility_bus.sh, which gives it the display and the buses.
# Usage: run_with_accessibility_bus.sh wheel_on_virtual_display.sh PROGRAM ACCESSIBLE-TREE
set -euo pipefail
program=$1
tree=$2
. "$(dirname "$0")/../tools/virtual-display.sh"
clean_up_on_exit

notch_down_over_top_left() { point_at "A, top left" && xdotool click 5; }
notch_down_over_top_right() { point_at "A, top right" && xdotool click 5; }
make_determinant_1() { point_at "Make Determinant 1" && xdotool click 1; }
message_box_shown() { message_boxes >/dev/null; }
no_message_box() { ! message_box_shown; }

# The program shows its window, the focus on "Done"; then Esc. The program takes the notches,
# the click and the key in order, and a message box from the click would take the key or keep
# it from the window: the program ending on it tells that the click found no "0".
open_window "$program"
notch_down_over_top_left
notch_down_over_top_right
make_determinant_1
xdotool key Escape
ends_within 30 $app \
    || { echo "Esc did not end the program: the wheel picked items in lists without the focus"; exit 1; }
wait $app
echo "with Done focused, the wheel picked nothing"

# On to the top-left list, then on to the top-right one.
open_window "$program"
xdotool key Tab
notch_down_over_top_left
xdotool key Tab
notch_down_over_top_right
make_determinant_1
within 30 message_box_shown || { echo "the wheel did not pick in the focused lists"; exit 1; }
echo "with each list focused, the wheel picked \"0\" in both"

box=$(message_boxes)
timeout 60 xdotool windowfocus --sync "${box%%$'\n'*}"
xdotool key Return
within 30 no_message_box || { echo "the message box did not close on Enter"; exit 1; }
timeout 60 xdotool windowfocus --sync "$window"
xdotool key Escape
ends_within 60 $app || { echo "the program did not end after Esc"; exit 1; }
wait $app
