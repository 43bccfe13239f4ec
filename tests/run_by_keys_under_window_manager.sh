#!/bin/bash
# Uses the real program with real keys under a real X11 window manager on a virtual display:
# the worked example, Return and Esc in open lists, each read back from the clipboard after
# Ctrl+C, and then Esc, which ends the program with status 0.
# Usage: run_by_keys_under_window_manager.sh PROGRAM xfwm4|openbox
set -euo pipefail
. "$(dirname "$0")/use_the_dialog_by_keys.sh"
. "$(dirname "$0")/x11_keys.sh"
program=$1
wm=$2
. "$(dirname "$0")/../tools/virtual-display.sh"
own_session_bus "$0" "$@"
start_virtual_display

fail() {
    echo "$wm: $*"
    exit 1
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
