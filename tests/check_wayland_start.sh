#!/bin/bash
# Starts a headless Weston on Wayland's default socket with no variable naming it, as a session
# that sets only XDG_SESSION_TYPE does, and expects the compositor to be asked for the program's
# window "Mirel": the program leaves it to Qt to find the desktop.
set -euo pipefail
program=$1
. "$(dirname "$0")/../tools/wayland-display.sh"
start_wayland_display wayland-0 --debug
# Weston's protocol log shows what the program asks of the compositor.
watch_wayland_protocol
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
XDG_SESSION_TYPE=wayland "$program" &
app=$!
started="$started $app"
wait_for_wayland_window
grep 'xdg_toplevel[@#][0-9]*\.set_title("Mirel")' "$work/protocol"
