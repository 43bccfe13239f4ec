#!/bin/bash
# Starts the real program under a real X11 window manager on a virtual display and checks the
# main window as that window manager sees it: an application window with its own taskbar
# entry, not resizable, minimised and restored through the desktop, with its message box and
# help window kept above it, and the WM_CLASS that its desktop entry names.
# Usage: run_under_window_manager.sh PROGRAM DESKTOP-ENTRY xfwm4|openbox
set -euo pipefail
program=$1
entry=$2
wm=$3
. "$(dirname "$0")/../tools/virtual-display.sh"
own_session_bus "$0" "$@"
start_virtual_display

fail() {
    echo "$wm: $*"
    exit 1
}

# Retries a check for up to 30 seconds: the window manager answers in its own time, later on
# a busy machine.
eventually() { within 30 "$@"; }

property() {
    xprop -id "$1" "$2"
}

has() {
    property "$1" "$2" | grep -q "$3"
}

lacks() {
    ! has "$@"
}

in_state() {
    property "$1" WM_STATE | grep -q "window state: $2"
}

# The window manager's stacking order, bottom first, as one line of window ids.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'
}

above() {
    stacking | awk -v upper="$1" -v lower="$2" '{
        for (i = 1; i <= NF; i++) { if ($i == upper) u = i; if ($i == lower) l = i }
    } END { exit !(u && l && u > l) }'
}

# The one shown window named exactly so, other than the given one, as a hexadecimal id.
shown_window() {
    for id in $(xdotool search --onlyvisible --name "^$1\$"); do
        hex=$(printf '0x%x' "$id")
        [ "$hex" = "${2:-}" ] || { echo "$hex"; return 0; }
    done
    return 1
}

# Waits until the window manager has handled the requests made so far: it handles them in
# order, so a state it then sets and clears on request shows they are done. It sets this one
# only on a window without the focus.
caught_up() {
    wmctrl -i -r "$main" -b "add,$attention"
    eventually has "$main" _NET_WM_STATE _DEMANDS_ATTENTION || fail "the window manager hangs"
    wmctrl -i -r "$main" -b "remove,$attention"
    eventually lacks "$main" _NET_WM_STATE _DEMANDS_ATTENTION || fail "the window manager hangs"
}

active() {
    xprop -root _NET_ACTIVE_WINDOW | grep -q "# $1\b"
}

gone() {
    ! shown_window "$@" >/dev/null
}

start_window_manager "$wm" || fail "it did not start"
echo "window manager: $(wmctrl -m | sed -n 's/^Name: //p')"

"$program" &
app=$!
started="$started $app"
wait_for_window || fail "the program showed no window"
main=$(printf '0x%x' "$window")
eventually has "$main" _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION || fail "the window is not managed"

# Debian 12's wmctrl names a state by the end of its atom, in any case; its later build, from
# Debian 13 on, sends the name as given, so that it needs the whole atom. Its own report of a
# request that changes nothing tells which.
attention=demands_attention
said=$(wmctrl -v -i -r "$main" -b "remove,$attention" 2>&1)
case $said in
*"State 1: _NET_WM_STATE_DEMANDS_ATTENTION"*) ;;
*) attention=_NET_WM_STATE_DEMANDS_ATTENTION ;;
esac

# An application window: typed normal, transient for nothing, not modal, in the taskbar.
[ "$(property "$main" _NET_WM_WINDOW_TYPE)" = "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL" ] \
    || fail "$(property "$main" _NET_WM_WINDOW_TYPE)"
has "$main" WM_TRANSIENT_FOR "not found" || fail "$(property "$main" WM_TRANSIENT_FOR)"
lacks "$main" _NET_WM_STATE "_MODAL\|_SKIP_TASKBAR" || fail "$(property "$main" _NET_WM_STATE)"
xprop -root _NET_CLIENT_LIST | grep -qw "$main" || fail "not in the window manager's client list"

# Fixed in size: the minimum is the maximum, and the window manager offers neither resizing
# nor maximising, but minimising.
hints=$(property "$main" WM_NORMAL_HINTS)
minimum=$(echo "$hints" | sed -n 's/.*minimum size: //p')
maximum=$(echo "$hints" | sed -n 's/.*maximum size: //p')
[ -n "$minimum" ] && [ "$minimum" = "$maximum" ] || fail "min and max size differ: $hints"
actions=$(property "$main" _NET_WM_ALLOWED_ACTIONS)
echo "$actions" | grep -q _NET_WM_ACTION_MINIMIZE || fail "cannot be minimised: $actions"
! echo "$actions" | grep -q "_NET_WM_ACTION_MAXIMIZE\|_NET_WM_ACTION_RESIZE" \
    || fail "can be maximised or resized: $actions"

# The Motif hints that the window managers read offer minimising but not maximising, and ask
# for no maximise button; resizing is off by the fixed size above, whatever they say of it.
# Bits: flags 1 functions, 2 decorations; functions 1 all but, 8 minimise, 16 maximise;
# decorations 1 all but, 64 maximise.
motif=$(property "$main" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | tr -d ' ')
flags=$(echo "$motif" | cut -d, -f1)
functions=$(echo "$motif" | cut -d, -f2)
decorations=$(echo "$motif" | cut -d, -f3)
[ $((flags & 3)) -eq 3 ] || fail "Motif hints without functions and decorations: $motif"
[ $((functions & 8)) -ne 0 ] && [ $((functions & (1 | 16))) -eq 0 ] \
    || fail "Motif functions $functions: minimise expected, not maximise"
[ $((decorations & (1 | 64))) -eq 0 ] || fail "Motif decorations $decorations show maximise"

# The desktop entry names the window's class, which a desktop matches it by.
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$class" ] || fail "the desktop entry names no StartupWMClass"
property "$main" WM_CLASS | grep -q "\", \"$class\"\$" || fail "$(property "$main" WM_CLASS), not $class"

# Minimised as a taskbar asks, restored as a taskbar click does; xfwm4's own key too.
minimise_and_restore() {
    eventually in_state "$main" Iconic || fail "$1 did not minimise the window"
    eventually has "$main" _NET_WM_STATE _NET_WM_STATE_HIDDEN || fail "not hidden after $1"
    wmctrl -i -a "$main"
    eventually in_state "$main" Normal || fail "the window was not restored after $1"
    eventually lacks "$main" _NET_WM_STATE _NET_WM_STATE_HIDDEN || fail "still hidden after $1"
}
xdotool windowminimize "$main"
minimise_and_restore "the taskbar's request"
if [ "$wm" = xfwm4 ]; then
    timeout 60 xdotool windowactivate --sync "$window" key alt+F9
    minimise_and_restore Alt+F9
fi

# A message box: top row 0 and 0, then Make Determinant 1. It stands over the window, and
# stays above it with the keyboard when the window is clicked beside it or raised.
timeout 60 xdotool windowactivate --sync "$window" key Tab Down Tab Down Tab Tab space
box=$(eventually shown_window mirel "$main") || fail "no message box appeared"
has "$box" WM_TRANSIENT_FOR "$main" || fail "message box: $(property "$box" WM_TRANSIENT_FOR)"
has "$box" _NET_WM_STATE _MODAL || fail "the message box is not modal: $(property "$box" _NET_WM_STATE)"
timeout 60 xdotool mousemove --sync --window "$window" 12 12 click 1
caught_up
above "$box" "$main" || fail "the message box is below the window clicked: $(stacking)"
eventually active "$box" || fail "the message box lost the keyboard to the window clicked"
wmctrl -i -a "$main"
caught_up
above "$box" "$main" || fail "the message box is below the window: $(stacking)"
eventually active "$box" || fail "the message box lost the keyboard to the window raised"
timeout 60 xdotool windowactivate --sync "$(printf '%d' "$box")" key Return
eventually gone mirel "$main" || fail "Enter did not close the message box"

# F1's help window stays above the window too; F1 on the window brings it back with the
# keyboard, and Esc then closes it alone.
timeout 60 xdotool windowactivate --sync "$window"
press_f1
help=$(eventually shown_window mirel "$main") || fail "no help window appeared"
has "$help" WM_TRANSIENT_FOR "$main" || fail "help: $(property "$help" WM_TRANSIENT_FOR)"
wmctrl -i -a "$main"
eventually active "$main" || fail "the window did not come to the front over its help"
above "$help" "$main" || fail "the help window is below the window: $(stacking)"
press_f1
eventually active "$help" || fail "F1 did not give the help the keyboard back"
xdotool key Escape
eventually gone mirel "$main" || fail "Esc did not close the help"

# After all this the window still answers Esc, and the program ends.
timeout 60 xdotool windowactivate --sync "$window" key Escape
ends_within 60 $app || fail "the program did not end after Esc"
status=0
wait $app || status=$?
kill $wm_process 2>/dev/null || true
echo "$wm: all checks passed; the program ended with status $status"
[ "$status" -eq 0 ]
