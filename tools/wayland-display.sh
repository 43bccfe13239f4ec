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
    for _ in $(seq 100); do
        [ -S "$work/$socket" ] && return 0
        kill -0 $compositor 2>/dev/null || break
        sleep 0.1
    done
    echo "weston did not start:"
    cat "$work/weston.log"
    return 1
}
