#!/bin/bash
# Turns the wheel of a virtual X display's mouse over the real program's top lists. The two top
# entries "0" are what "Make Determinant 1" refuses with a message box, so the box tells whether
# the notches picked them: with "Done" focused they must not, with each list focused they must.
set -euo pipefail
program=$1
. "$(dirname "$0")/../tools/virtual-display.sh"
start_virtual_display

# The program shows its window, the focus on "Done".
open() {
    open_window "$program"
    eval "$(xdotool getwindowgeometry --shell "$window")"
}
notch_down_over_top_left() { point_at 29 25 && xdotool click 5; }
notch_down_over_top_right() { point_at 72 25 && xdotool click 5; }
make_determinant_1() { point_at 51 62 && xdotool click 1; }
# The message box is captioned with the program's name, which search matches in any case.
message_box() {
    xdotool search --onlyvisible --name "^$(basename "$program")\$" | grep -vx "$window" || true
}
message_box_shown() { [ -n "$(message_box)" ]; }

# Then Esc. The program takes the notches, the click and the key in order, and a message box
# from the click would take the key or keep it from the window: the program ending on it tells
# that the click found no "0".
open
notch_down_over_top_left
notch_down_over_top_right
make_determinant_1
xdotool key Escape
ends_within 30 $app \
    || { echo "Esc did not end the program: the wheel picked items in lists without the focus"; exit 1; }
wait $app
echo "with Done focused, the wheel picked nothing"

# On to the top-left list, then on to the top-right one.
open
xdotool key Tab
notch_down_over_top_left
xdotool key Tab
notch_down_over_top_right
make_determinant_1
within 30 message_box_shown || { echo "the wheel did not pick in the focused lists"; exit 1; }
echo "with each list focused, the wheel picked \"0\" in both"

box=$(message_box)
timeout 60 xdotool windowfocus --sync "${box%%$'\n'*}"
xdotool key Return
for _ in $(seq 300); do
    [ -z "$(message_box)" ] && break
    sleep 0.1
done
[ -z "$(message_box)" ] || { echo "the message box did not close on Enter"; exit 1; }
timeout 60 xdotool windowfocus --sync "$window"
xdotool key Escape
ends_within 60 $app || { echo "the program did not end after Esc"; exit 1; }
wait $app
