# Sourced by scripts that need a Wayland desktop of their own: start_wayland_display SOCKET
# [WESTON-OPTION...] starts weston's headless compositor on SOCKET, in $work, a private folder
# that XDG_RUNTIME_DIR names, and waits for its socket; it fails at once when weston ends
# without one. When the script ends, by itself or by INT or TERM, the processes listed in
# $started end, then the compositor, and the folder goes away.
started=""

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
    # shellcheck disable=SC2086 # one word per process
    trap 'kill $started 2>/dev/null || true; kill $compositor 2>/dev/null || true; rm -rf "$work"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    for _ in $(seq 300); do
        [ -S "$work/$socket" ] && return 0
        kill -0 $compositor 2>/dev/null || break
        sleep 0.1
    done
    echo "weston did not start:"
    cat "$work/weston.log"
    return 1
}

# watch_wayland_protocol: records what clients ask of a compositor started with --debug in
# $work/protocol from the moment it returns; weston logs the recorder's own first request, which
# shows that it listens. The log writes an object as interface@id or, as libwayland does from
# 1.23, interface#id.
watch_wayland_protocol() {
    WAYLAND_DISPLAY=$socket weston-debug proto >"$work/protocol" 2>&1 &
    started="$started $!"
    for _ in $(seq 600); do
        [ -s "$work/protocol" ] && return 0
        sleep 0.1
    done
    echo "weston's protocol log did not start"
    return 1
}

# wait_for_wayland_window: once the compositor has been asked for a window titled "Mirel",
# returns; fails, saying so, when the program $app ends first or no such window is asked for
# within 60 seconds.
wait_for_wayland_window() {
    for _ in $(seq 600); do
        grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Mirel")' "$work/protocol" && return 0
        kill -0 "$app" 2>/dev/null || { echo "the program ended without a window"; return 1; }
        sleep 0.1
    done
    echo "the compositor was asked for no window named Mirel"
    return 1
}
