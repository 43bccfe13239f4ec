# Sourced by scripts that need a Wayland desktop of their own: start_wayland_display SOCKET
# [WESTON-OPTION...] starts weston's headless compositor on SOCKET, in $work, a private folder
# that XDG_RUNTIME_DIR names, and waits for its socket; it fails at once when weston ends
# without one. When the script ends, by itself or by INT or TERM, the processes listed in
# $started end, then the compositor, and the folder goes away (clean_up_on_exit in
# tests/lib/script.sh).
. "$(dirname "${BASH_SOURCE[0]}")/../tests/lib/script.sh"

start_wayland_display() {
    socket=$1
    shift
    clean_up_on_exit
    XDG_RUNTIME_DIR=$work
    export XDG_RUNTIME_DIR
    weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 "$@" \
        >"$work/weston.log" 2>&1 &
    compositor=$!
    started="$started $compositor"
    within 30 listening_or_ended
    [ -S "$work/$socket" ] && return 0
    echo "weston did not start:"
    cat "$work/weston.log"
    return 1
}

# The compositor listens on its socket, or it has ended.
listening_or_ended() { [ -S "$work/$socket" ] || has_ended "$compositor"; }

# watch_wayland_protocol: records what clients ask of a compositor started with --debug in
# $work/protocol from the moment it returns; weston logs the recorder's own first request, which
# shows that it listens. The log writes an object as interface@id or, as libwayland does from
# 1.23, interface#id.
watch_wayland_protocol() {
    WAYLAND_DISPLAY=$socket weston-debug proto >"$work/protocol" 2>&1 &
    started="$started $!"
    within 60 test -s "$work/protocol" && return 0
    echo "weston's protocol log did not start"
    return 1
}

# wait_for_wayland_window: once the compositor has been asked for a window titled "Mirel",
# returns; fails, saying so, when the program $app ends first or no such window is asked for
# within 60 seconds.
wait_for_wayland_window() {
    within 60 window_asked_or_ended
    window_asked && return 0
    if has_ended "$app"; then
        echo "the program ended without a window"
    else
        echo "the compositor was asked for no window named Mirel"
    fi
    return 1
}

window_asked() { grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Mirel")' "$work/protocol"; }
window_asked_or_ended() { window_asked || has_ended "$app"; }
