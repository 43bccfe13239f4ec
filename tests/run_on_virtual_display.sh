#!/bin/bash
# Starts the real program on a virtual X display of its own, waits for its window "Mirel",
# closes it with Esc as a user would, and expects the program to end with status 0.
set -euo pipefail
program=$1
. "$(dirname "$0")/../tools/virtual-display.sh"
start_virtual_display

open_window "$program"
xdotool key Escape
status=0
ends_within 60 $app || { echo "the program did not end after Esc"; exit 1; }
wait $app || status=$?
echo "ended with status $status"
[ "$status" -eq 0 ]
