# Sourced by scripts that need a Wayland desktop of their own: start_wayland_display SOCKET
# [WESTON-OPTION...] starts weston's headless compositor on SOCKET, in $work, a private folder
# that XDG_RUNTIME_DIR names, and waits for its socket. When the script exits, the compositor,
# the program it started as $app and the folder go away.
start_wayland_display() {
    socket=$1
    shift
    work=$(mktemp -d)
    chmod 700 "$work"
    XDG_RUNTIME_DIR=$work
    export XDG_RUNTIME_DIR
    weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 "$@" \
        >"$work/weston.log" 2>&1 &
    compositor=$!
    trap 'kill ${app:-} $compositor 2>/dev/null || true; rm -rf "$work"' EXIT
    for _ in $(seq 300); do
        [ -S "$work/$socket" ] && return 0
        sleep 0.1
    done
    echo "weston did not start:"
    cat "$work/weston.log"
    return 1
}

# wait_for_wayland_window: once a compositor started with --debug has been asked for a window
# titled "Mirel", returns; fails, saying so, when the program $app ends first or no such window
# is asked for within 60 seconds. Weston's protocol log, in $work/protocol, writes an object as
# interface@id or, as libwayland does from 1.23, interface#id.
wait_for_wayland_window() {
    WAYLAND_DISPLAY=$socket weston-debug proto >"$work/protocol" 2>&1 &
    for _ in $(seq 600); do
        grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Mirel")' "$work/protocol" && return 0
        kill -0 "$app" 2>/dev/null || { echo "the program ended without a window"; return 1; }
        sleep 0.1
    done
    echo "the compositor was asked for no window named Mirel"
    return 1
}
