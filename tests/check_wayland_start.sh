#!/bin/sh
# Starts a headless Weston on Wayland's default socket with no variable naming it, as a session
# that sets only XDG_SESSION_TYPE does, and expects the compositor to be asked for the program's
# window "Mirel": the program leaves it to Qt to find the desktop.
set -eu
program=$1
work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work
weston --no-config --backend=headless-backend.so --socket=wayland-0 --idle-time=0 --debug \
    >"$work/weston.log" 2>&1 &
weston=$!
app=$weston
trap 'kill $app $weston 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -S "$work/wayland-0" ] && break
    sleep 0.1
done
[ -S "$work/wayland-0" ] || { echo "Weston did not start:"; cat "$work/weston.log"; exit 1; }
# Weston's protocol log shows what the program asks of the compositor.
WAYLAND_DISPLAY=wayland-0 weston-debug proto >"$work/protocol" 2>&1 &
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
XDG_SESSION_TYPE=wayland "$program" &
app=$!
for _ in $(seq 300); do
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Mirel")' "$work/protocol" && break
    kill -0 $app 2>/dev/null || { echo "the program ended without a window"; exit 1; }
    sleep 0.1
done
grep 'xdg_toplevel@[0-9]*\.set_title("Mirel")' "$work/protocol" || { echo "Weston saw no window named Mirel"; exit 1; }
