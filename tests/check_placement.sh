#!/bin/bash
# Starts the real program on a virtual display of the given size, with no window manager or
# under openbox, with the given settings (a scale factor, a font resolution), and checks where
# its window lands on the screen's available area as the X server sees it: along each side
# where it fits, centred as it always was (its own size centred, the frame's corner put there);
# where it does not fit, with the frame's top-left corner, and so the title bar, on the area.
# Usage: check_placement.sh PROGRAM WIDTHxHEIGHT none|openbox [VARIABLE=VALUE...]
set -euo pipefail
program=$1
screen=$2
wm=$3
settings=("${@:4}")
. "$(dirname "$0")/../tools/virtual-display.sh"
start_virtual_display "$screen"

fail() {
    echo "$screen, window manager $wm, ${settings[*]:-no settings}: $*"
    exit 1
}

[ "$wm" = none ] || start_window_manager "$wm" || fail "the window manager did not start"
env "${settings[@]}" "$program" &
app=$!
started="$started $app"
wait_for_window || fail "the program showed no window"

# The frame's extents, left, right, top and bottom, once a window manager has framed the window;
# without one there is no frame.
extents() {
    xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ' | tr ',' ' '
}
if [ "$wm" = none ]; then
    frame="0 0 0 0"
else
    within 30 extents | grep -q . || fail "the window manager framed no window"
    frame=$(extents)
fi
read -r frame_left _ frame_top _ <<<"$frame"

# The available area, which Qt takes from the window manager's work area, or else the screen.
area=$(xprop -root _NET_WORKAREA | sed -n 's/.* = //p' | tr -d ' ' | cut -d, -f1-4 | tr ',' ' ')
[ -n "$area" ] || area="0 0 ${screen%x*} ${screen#*x}"
read -r area_x area_y area_width area_height <<<"$area"

geometry=$(xwininfo -id "$window")
value() { echo "$geometry" | sed -n "s/^ *$1: *//p"; }
x=$(($(value 'Absolute upper-left X') - frame_left))
y=$(($(value 'Absolute upper-left Y') - frame_top))
width=$(value Width)
height=$(value Height)
echo "screen $screen, area $area, window ${width}x$height, frame at ($x, $y), extents $frame"

# Centring in the scaled coordinates of the program rounds to a whole unit of them.
scale=1
for setting in "${settings[@]}"; do
    case $setting in QT_SCALE_FACTOR=*) scale=${setting#*=} ;; esac
done

# placed SIDE FRAME-START SIZE AREA-START AREA-SIZE
placed() {
    local before=$(($2 - $4)) after=$(($4 + $5 - $2 - $3))
    if [ "$3" -le "$5" ]; then
        [ $((before - after)) -le "$scale" ] && [ $((after - before)) -le "$scale" ] \
            || fail "not centred $1: $before before it, $after after it"
    else
        [ "$before" -eq 0 ] || fail "larger than the area $1, but $before from its start"
    fi
}
placed across "$x" "$width" "$area_x" "$area_width"
placed down "$y" "$height" "$area_y" "$area_height"
echo "placed as expected"
