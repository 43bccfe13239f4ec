#!/bin/bash
# Starts a headless Weston on Wayland's default socket with no variable naming it, as a session
# that sets only XDG_SESSION_TYPE does, and expects the compositor to be asked for the program's
# window "Mirel": the program leaves it to Qt to find the desktop.
set -euo pipefail
program=$1
. "$(dirname "$0")/../tools/wayland-display.sh"
start_wayland_display wayland-0 --debug
# Weston's protocol log shows what the program asks of the compositor.
WAYLAND_DISPLAY=wayland-0 weston-debug proto >"$work/protocol" 2>&1 &
started=$!
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
XDG_SESSION_TYPE=wayland "$program" &
app=$!
started="$started $app"
for _ in $(seq 300); do
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Mirel")' "$work/protocol" && break
    kill -0 $app 2>/dev/null || { echo "the program ended without a window"; exit 1; }
    sleep 0.1
done
grep 'xdg_toplevel@[0-9]*\.set_title("Mirel")' "$work/protocol" || { echo "Weston saw no window named Mirel"; exit 1; }
