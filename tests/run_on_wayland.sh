#!/bin/bash
# Starts the real program on Wayland, in weston's headless compositor, and reads what it says
# to the compositor (WAYLAND_DEBUG): a top-level window titled "Mirel", with the desktop
# entry's id as its app id, shown with a buffer of its own. Weston without input devices has
# no way to close the window, so the program then ends by SIGTERM.
# libwayland writes an object as interface@id before 1.23 and as interface#id from then on.
# Usage: run_on_wayland.sh PROGRAM DESKTOP-ENTRY
set -euo pipefail
program=$1
entry=$2
. "$(dirname "$0")/../tools/wayland-display.sh"
. "$(dirname "$0")/sanitizer_report.sh"

fail() {
    echo "$*"
    sanitizer_report "$work/client.log" || true
    echo "--- what the program said, last lines:"
    tail -n 20 "$work/client.log"
    exit 1
}

unset DISPLAY WAYLAND_SOCKET
start_wayland_display mirel-test

WAYLAND_DISPLAY=mirel-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" \
    >"$work/client.log" 2>&1 &
app=$!
started="$started $app"

# Shown: the compositor has configured the top-level and the program has put a buffer on it.
shown() {
    grep -q 'xdg_toplevel[@#][0-9]*\.configure(' "$work/client.log" \
        && grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]' "$work/client.log"
}
shown_or_ended() { shown || has_ended "$app"; }
within 60 shown_or_ended
if ! shown; then
    has_ended "$app" && fail "the program ended before it showed its window"
    fail "the window was not shown within 60 seconds"
fi

id=$(basename "$entry" .desktop)
said=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id(\(.*\))$/\1/p' "$work/client.log")
echo "app id: $said"
[ "$said" = "\"$id\"" ] || fail "the app id is $said, not the desktop entry's \"$id\""
grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Mirel")' "$work/client.log" || fail "not titled Mirel"
! grep -q 'xdg_toplevel[@#][0-9]*\.set_parent(xdg_toplevel' "$work/client.log" \
    || fail "the window is the child of another"

kill -TERM $app
status=0
wait $app || status=$?
[ "$status" -eq 143 ] || fail "the program ended with status $status, not by SIGTERM"
echo "shown on Wayland with app id $said; ended by SIGTERM"
