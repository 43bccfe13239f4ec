#!/bin/sh
# Starts the real program on a virtual X display of its own, waits for its window "Mirel",
# closes it with Esc as a user would, and expects the program to end with status 0.
set -eu
program=$1
work=$(mktemp -d)
chmod 700 "$work"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY
XDG_RUNTIME_DIR=$work
export XDG_RUNTIME_DIR
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

"$program" &
app=$!
window=$(timeout 30 xdotool search --sync --name '^Mirel$' | head -n 1)
[ -n "$window" ] || { echo "no window named Mirel appeared"; exit 1; }
xdotool windowfocus --sync "$window"
xdotool key Escape
status=0
timeout 30 tail --pid=$app -f /dev/null || { echo "the program did not end after Esc"; exit 1; }
wait $app || status=$?
echo "ended with status $status"
[ "$status" -eq 0 ]
