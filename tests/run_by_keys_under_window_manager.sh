#!/bin/bash
# Uses the real program with real keys under a real X11 window manager on a virtual display:
# the worked example, Return and Esc in open lists, each read back from the clipboard after
# Ctrl+C, and then Esc, which ends the program with status 0.
# Usage: run_by_keys_under_window_manager.sh PROGRAM xfwm4|openbox
set -euo pipefail
. "$(dirname "$0")/use_the_dialog_by_keys.sh"
program=$1
wm=$2
. "$(dirname "$0")/../tools/virtual-display.sh"
own_session_bus "$0" "$@"
start_virtual_display

fail() {
    echo "$wm: $*"
    exit 1
}

# Keys come at a person's pace, a tenth of a second apart: at xdotool's own pace a key that
# follows the one that closed a list can reach the X server while the list still holds the
# keyboard, and goes to the closed list, as no person types.
keys() {
    xdotool key --delay 100 "$@"
}

# What the focused field or list shows, as Ctrl+A and Ctrl+C put it on the clipboard. A program
# slow to answer for its clipboard fails this one copy, and the caller asks again. xclip stays
# behind to serve the emptied clipboard until the program takes it, away from this output, which
# would otherwise stay open until then.
copy() {
    xclip -selection clipboard -i </dev/null >/dev/null 2>&1
    keys ctrl+a ctrl+c
    timeout 3 xclip -selection clipboard -o 2>/dev/null | tr -d '\r'
}

start_window_manager "$wm" || fail "it did not start"

"$program" &
app=$!
started="$started $app"
wait_for_window || fail "the program showed no window"
xdotool windowactivate --sync "$window"

use_the_dialog_by_keys

ends_on_esc
echo "$wm: all checks passed; Esc ended the program with status 0"
