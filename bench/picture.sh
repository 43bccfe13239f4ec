#!/bin/bash
# The picture of the action's first frame after Calculate, on a virtual display of its own under
# openbox, which hands the windows the keyboard as a desktop does: the
# median time from its window being mapped to its first frame, against the same window with
# nothing drawn, for the first open of a run and for later ones; the goal is a difference of
# at most one frame time, 16.7 ms at 60 frames a second.
# Usage: bench/picture.sh BUILD-DIR [ROUNDS]
set -euo pipefail
build=$1
rounds=${2:-11}
. "$(dirname "$0")/../tools/virtual-display.sh"
. "$(dirname "$0")/median.sh"
start_virtual_display
start_window_manager openbox

"$build/bench/picture_bench"
for _ in $(seq "$rounds"); do
    "$build/bench/picture_bench" --first-open=picture >>"$work/picture"
    "$build/bench/picture_bench" --first-open=floor >>"$work/floor"
done

set -- $(stats "$work/picture" 1) $(stats "$work/floor" 1) $(stats "$work/picture" 2) $(stats "$work/floor" 2)
echo "first open of a run, $rounds runs each; median (least-most)"
printf "mapped to first frame: picture %s ms (%s-%s), nothing drawn %s ms (%s-%s)\n" "$1" "$2" "$3" "$4" "$5" "$6"
printf "F2 to first frame:     picture %s ms (%s-%s), nothing drawn %s ms (%s-%s)\n" "$7" "$8" "$9" "${10}" "${11}" "${12}"
awk -v p="$1" -v f="$4" \
    'BEGIN { printf "the drawing adds %.2f ms to the first frame (goal: 16.7 ms or less)\n", p - f }'
