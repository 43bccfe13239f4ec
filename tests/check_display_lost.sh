#!/bin/bash
# Starts the real program on a display of its own, an X server or a Wayland compositor, waits
# for its window "Mirel", then stops the display under it: the program must end with one line
# and status 1, and leave no core file.
# Usage: check_display_lost.sh PROGRAM x11|wayland
set -euo pipefail
program=$(realpath "$1")
display=$2
case $display in
x11)
    . "$(dirname "$0")/../tools/virtual-display.sh"
    start_virtual_display
    server=$xvfb
    ;;
wayland)
    . "$(dirname "$0")/../tools/wayland-display.sh"
    unset DISPLAY
    start_wayland_display mirel-lost --debug
    watch_wayland_protocol
    server=$compositor
    export WAYLAND_DISPLAY=mirel-lost QT_QPA_PLATFORM=wayland
    ;;
*)
    echo "unknown display $display"
    exit 1
    ;;
esac
mkdir "$work/cwd"
ulimit -c unlimited 2>/dev/null || ulimit -c "$(ulimit -H -c)"

(cd "$work/cwd" && exec "$program") 2>"$work/said" &
app=$!
started="$started $app"
case $display in
x11) wait_for_window ;;
wayland) wait_for_wayland_window ;;
esac
kill "$server"
ends_within 60 $app || { echo "the program did not end without its display"; exit 1; }
status=0
wait $app || status=$?
echo "ended with status $status, saying:"
cat "$work/said"
[ "$status" -eq 1 ] || { echo "status is not 1"; exit 1; }
[ "$(wc -l <"$work/said")" -eq 1 ] || { echo "it did not say exactly one line"; exit 1; }
[ -z "$(ls -A "$work/cwd")" ] || { echo "it left $(ls -A "$work/cwd")"; exit 1; }
