#!/bin/bash
# Types quickly at the real program while a screen reader that is slow with the keyboard
# listens on the accessibility bus: message boxes open and close under keys that Qt still holds
# for the screen reader's answer. The program must end on Esc with status 0 and no sanitizer's
# report.
# Runs inside run_with_accessibility_bus.sh, which gives it the display and the bus.
# Usage: run_with_accessibility_bus.sh keys_with_slow_screen_reader.sh PROGRAM SCREEN-READER
set -euo pipefail
program=$1
reader=$2
. "$(dirname "$0")/../tools/virtual-display.sh"
. "$(dirname "$0")/sanitizer_report.sh"
clean_up_on_exit

"$reader" >"$work/reader.log" 2>&1 &
reader_process=$!
started="$started $reader_process"
listening() { grep -q '^listening$' "$work/reader.log"; }
listening_or_ended() { listening || has_ended "$reader_process"; }
within 10 listening_or_ended
listening || { cat "$work/reader.log"; exit 1; }

"$program" >"$work/program.log" 2>&1 &
app=$!
started="$started $app"
wait_for_window
xdotool windowfocus --sync "$window"

# Shown and given the keyboard: a key sent before the box has it goes to the window behind it,
# where the box's modality drops it.
box_shown() { message_boxes | grep -qx "$(xdotool getwindowfocus)"; }
box_gone() { ! message_boxes >/dev/null; }

# From Done to the top row, 0 and 0 from the lists, on to Make Determinant 1, which refuses
# them with a message box. Each round opens the box with Space, closes it with Enter and types
# on at once, into the box and the window behind it; x does nothing in either.
xdotool key --delay 50 Tab Down Tab Down Tab Tab
# Qt reports each key that the screen reader answered too late; once it has, keys go its way.
held() { grep -q 'keyEventError' "$work/program.log"; }
within 10 held || { echo "Qt never held a key for the screen reader"; exit 1; }
for round in $(seq 10); do
    xdotool key space
    within 10 box_shown || { echo "round $round: no message box"; exit 1; }
    # shellcheck disable=SC2046 # one word per key
    xdotool key --delay 5 Return $(printf 'x %.0s' $(seq 30))
    within 10 box_gone || { echo "round $round: the message box stayed"; exit 1; }
done
xdotool windowfocus --sync "$window" key Escape
ends_within 30 "$app" || { echo "the program did not end on Esc"; exit 1; }
status=0
wait "$app" || status=$?
echo "the program ended with status $status; Qt waited in vain for the screen reader" \
    "$(grep -c 'keyEventError' "$work/program.log" || true) times"
if sanitizer_report "$work/program.log"; then
    exit 1
fi
[ "$status" -eq 0 ]
