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
    for _ in $(seq 100); do
        [ -S "$work/$socket" ] && return 0
        sleep 0.1
    done
    echo "weston did not start:"
    cat "$work/weston.log"
    return 1
}
