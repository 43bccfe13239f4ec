#!/bin/bash
# Starts the real program on sway's headless backend and uses it with real keys from wtype, as
# a user at a Wayland desktop would: the window floats at its fixed size with the desktop
# entry's app id; the worked example gives A to the fifth; Return in an open list picks its
# item and Esc there keeps the item, and neither ends the program; Esc with no list open ends
# it with status 0. What the dialog shows is read back from the clipboard after Ctrl+C
# (use_the_dialog_by_keys.sh, which the X11 window manager test shares).
# Usage: run_on_sway.sh PROGRAM DESKTOP-ENTRY
set -euo pipefail
. "$(dirname "$0")/use_the_dialog_by_keys.sh"
. "$(dirname "$0")/sanitizer_report.sh"
program=$1
app_id=$(basename "$2" .desktop)

work=$(mktemp -d)
chmod 755 "$work"
compositor='' keyboard='' app=''
cleanup() {
    for pid in $app $keyboard $compositor; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "sway: $*"
    sanitizer_report "$work/client.log" || true
    echo "--- sway said, last lines:"
    tail -n 10 "$work/sway.log" || true
    echo "--- the program said, last lines:"
    tail -n 10 "$work/client.log" || true
    exit 1
}

# sway refuses to run as root, so there it runs as nobody, in a runtime folder of nobody's.
runtime=$work/sway
mkdir -m 700 "$runtime"
as_compositor=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$runtime"
    as_compositor=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# sway draws its desktop in shared memory, files in /dev/shm, and without them it fails in ways
# that do not say so.
if ! "${as_compositor[@]}" test -w /dev/shm; then
    echo "sway: $("${as_compositor[@]}" id -un) cannot write to /dev/shm," \
        "where sway keeps the shared memory it draws in"
    exit 1
fi
printf '%s\n' 'xwayland disable' 'output HEADLESS-1 resolution 1280x1024' >"$work/config"
env -u WAYLAND_DISPLAY -u DISPLAY -u SWAYSOCK HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_compositor[@]}" sway --config "$work/config" >"$work/sway.log" 2>&1 &
compositor=$!

socket_of() {
    local socket
    for socket in "$runtime"/$1; do
        [ -S "$socket" ] && echo "$socket" && return 0
    done
    return 1
}
eventually socket_of 'wayland-*' >/dev/null || fail "no Wayland socket appeared"
eventually socket_of 'sway-ipc.*' >/dev/null || fail "no IPC socket appeared"
WAYLAND_DISPLAY=$(socket_of 'wayland-*')
SWAYSOCK=$(socket_of 'sway-ipc.*')
XDG_RUNTIME_DIR=$work/client
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY SWAYSOCK XDG_RUNTIME_DIR
unset DISPLAY

# Each wtype adds a keyboard, whose first key the program may miss while it meets it; one that
# stays for the whole test makes every later wtype's keyboard a known one.
wtype -s 1800000 -k F13 &
keyboard=$!

QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >"$work/client.log" 2>&1 &
app=$!

# The program's window in sway's tree: its own node, and whether it floats.
window() {
    swaymsg -t get_tree | jq -c --arg id "$app_id" '
        [.. | objects | select(.floating_nodes?) | .floating_nodes[] | select(.app_id == $id)
            | {floating: true, size: "\(.window_rect.width)x\(.window_rect.height)"}]
        + [.. | objects | select(.nodes?) | .nodes[] | select(.app_id == $id)
            | {floating: false, size: "\(.window_rect.width)x\(.window_rect.height)"}]
        | .[0] // empty'
}
focused() {
    [ "$(swaymsg -t get_tree | jq -r '.. | objects | select(.focused? == true) | .app_id')" \
        = "$app_id" ]
}
eventually focused || fail "no window with app id $app_id took the keyboard"
seen=$(window)
echo "window: $seen"
[ "$seen" = '{"floating":true,"size":"800x578"}' ] || fail "not floating at 800x578: $seen"

keys() {
    local key
    for key in "$@"; do
        case $key in
        *+*) wtype -M "${key%+*}" -k "${key#*+}" -m "${key%+*}" ;;
        *) wtype -k "$key" ;;
        esac
    done
}

# What the focused field or list shows, as Ctrl+A and Ctrl+C put it on the clipboard. A program
# slow to answer for its clipboard fails this one copy, and the caller asks again.
copy() {
    wl-copy --clear
    keys ctrl+a ctrl+c
    timeout 3 wl-paste --no-newline 2>/dev/null | tr -d '\r'
}
use_the_dialog_by_keys

# A picture of the desktop for whoever reads the log, left in the folder the test ran in.
grim sway-screenshot.png || fail "grim took no picture"
echo "screenshot: $PWD/sway-screenshot.png"

ends_on_esc
echo "sway: all checks passed; Esc ended the program with status 0"
