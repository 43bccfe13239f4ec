#!/bin/bash
# Starts the real program on sway's headless backend and uses it with real keys from wtype, as
# a user at a Wayland desktop would: the window floats at its fixed size with the desktop
# entry's app id; the worked example gives A to the fifth; Return in an open list picks its
# item and Esc there keeps the item, and neither ends the program; F2 opens the picture of the
# action, floating and with the keyboard, and Esc closes it alone; Esc with no list open ends
# it with status 0. What the dialog shows is read back from the clipboard after Ctrl+C
# (use_the_dialog_by_keys.sh, which the X11 window manager test shares). Started again, the
# program keeps its message box and its help reachable: a click on the window, which sway raises
# over them, brings the box back to the front with the keyboard, and F1 the help.
# Usage: run_on_sway.sh PROGRAM DESKTOP-ENTRY
set -euo pipefail
. "$(dirname "$0")/lib/script.sh"
. "$(dirname "$0")/use_the_dialog_by_keys.sh"
. "$(dirname "$0")/sanitizer_report.sh"
program=$1
app_id=$(basename "$2" .desktop)

# The compositor runs as another user where this script is root, and must reach its folder.
clean_up_on_exit
chmod 755 "$work"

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
started="$started $!"

socket_of() {
    local socket
    for socket in "$runtime"/$1; do
        [ -S "$socket" ] && echo "$socket" && return 0
    done
    return 1
}
within 10 socket_of 'wayland-*' >/dev/null || fail "no Wayland socket appeared"
within 10 socket_of 'sway-ipc.*' >/dev/null || fail "no IPC socket appeared"
WAYLAND_DISPLAY=$(socket_of 'wayland-*')
SWAYSOCK=$(socket_of 'sway-ipc.*')
XDG_RUNTIME_DIR=$work/client
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY SWAYSOCK XDG_RUNTIME_DIR
unset DISPLAY

# Each wtype adds a keyboard, whose first key the program may miss while it meets it; one that
# stays for the whole test makes every later wtype's keyboard a known one.
wtype -s 1800000 -k F13 &
started="$started $!"

start_program() {
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >"$work/client.log" 2>&1 &
    app=$!
    started="$started $app"
}
start_program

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
within 10 focused || fail "no window with app id $app_id took the keyboard"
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

# F2 opens the picture of the action beside the dialog, floating over it, with the keyboard.
picture() {
    swaymsg -t get_tree | jq -c '
        [.. | objects | select(.floating_nodes?) | .floating_nodes[]
            | select(.name == "Action of A") | {focused, size: "\(.window_rect.width)x\(.window_rect.height)"}]
        | .[0] // empty'
}
picture_has_the_keyboard() {
    [ "$(picture | jq -r .focused)" = true ]
}
picture_gone() {
    [ -z "$(picture)" ]
}
keys F2
within 10 picture_has_the_keyboard || fail "F2 opened no floating picture with the keyboard: $(picture)"
echo "picture: $(picture)"

# A picture of the desktop for whoever reads the log, left in the folder the test ran in.
grim sway-screenshot.png || fail "grim took no picture"
echo "screenshot: $PWD/sway-screenshot.png"

keys Escape
within 10 picture_gone || fail "Esc did not close the picture"
within 10 focused || fail "the dialog did not get the keyboard back from the picture"

ends_on_esc
echo "sway: Esc ended the program with status 0"

# The program's floating windows, bottom first, one a line: the title, and whether it has the
# keyboard. The message box and the help are titled with the program's file name.
stack() {
    swaymsg -t get_tree | jq -r --arg id "$app_id" '
        .. | objects | select(.type? == "workspace") | .floating_nodes[] | select(.app_id == $id)
        | "\(.name) \(.focused)"'
}
in_front() {
    [ "$(stack | tail -n 1)" = "$1 true" ]
}
# A click on the main window near its top-left corner, beside the box and the help, with sway's
# own pointer, which raises the window it clicks and gives it the keyboard.
click_the_window() {
    local x y
    read -r x y < <(swaymsg -t get_tree | jq -r '
        .. | objects | select(.name? == "Mirel") | "\(.rect.x + 12) \(.rect.y + 12)"')
    swaymsg -q seat - cursor set "$x" "$y"
    swaymsg -q seat - cursor press button1
    swaymsg -q seat - cursor release button1
}

start_program
within 10 in_front Mirel || fail "the program started again showed no window with the keyboard"
# Top row 0 and 0, then Make Determinant 1: a message box.
keys Tab Down Tab Down Tab Tab space
within 10 in_front "$(basename "$program")" || fail "no message box took the keyboard: $(stack)"
click_the_window
within 10 in_front "$(basename "$program")" \
    || fail "the click on the window left the message box behind it: $(stack)"
echo "the message box came back to the front after the click on the window"
keys Return
within 10 in_front Mirel || fail "Return did not close the message box: $(stack)"

keys F1
within 10 in_front "$(basename "$program")" || fail "F1 showed no help with the keyboard: $(stack)"
click_the_window
within 10 in_front Mirel || fail "the click did not raise the window over its help: $(stack)"
keys F1
within 10 in_front "$(basename "$program")" \
    || fail "F1 did not bring the help back to the front: $(stack)"
echo "F1 brought the help back to the front"
keys Escape
within 10 in_front Mirel || fail "Esc did not close the help: $(stack)"
! has_ended "$app" || fail "Esc ended the program instead of closing the help"

# F2 brings the picture of the action back to the front alike.
keys F2
within 10 in_front "Action of A" || fail "F2 showed no picture with the keyboard: $(stack)"
click_the_window
within 10 in_front Mirel || fail "the click did not raise the window over the picture: $(stack)"
keys F2
within 10 in_front "Action of A" || fail "F2 did not bring the picture back to the front: $(stack)"
[ "$(stack | grep -c '^Action of A ')" -eq 1 ] || fail "F2 opened a second picture: $(stack)"
echo "F2 brought the picture back to the front"
keys Escape
within 10 in_front Mirel || fail "Esc did not close the picture: $(stack)"
! has_ended "$app" || fail "Esc ended the program instead of closing the picture"
ends_on_esc
echo "sway: all checks passed; Esc ended the program with status 0"
