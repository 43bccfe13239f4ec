#!/bin/bash
# Starts the real program on a virtual X display, waits for its window "Mirel", then stops the
# X server under it: the program must end with one line and status 1, and leave no core file.
set -euo pipefail
program=$(realpath "$1")
. "$(dirname "$0")/../tools/virtual-display.sh"
start_virtual_display
mkdir "$work/cwd"
ulimit -c unlimited 2>/dev/null || ulimit -c "$(ulimit -H -c)"

(cd "$work/cwd" && exec "$program") 2>"$work/said" &
app=$!
started=$app
wait_for_window
kill "$xvfb"
ends_within 30 $app || { echo "the program did not end without its display"; exit 1; }
status=0
wait $app || status=$?
echo "ended with status $status, saying:"
cat "$work/said"
[ "$status" -eq 1 ] || { echo "status is not 1"; exit 1; }
[ "$(wc -l <"$work/said")" -eq 1 ] || { echo "it did not say exactly one line"; exit 1; }
[ -z "$(ls -A "$work/cwd")" ] || { echo "it left $(ls -A "$work/cwd")"; exit 1; }
