#!/bin/bash
# Starts the real program wherever no window system can start and expects, in every case, the
# program's own line first, at most Qt's reason after it, status 1 and no core file, with core
# dumps turned on.
set -euo pipefail
program=$(realpath "$1")
name=$(basename "$program")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The program runs in an empty folder, where a core file would show under a plain core pattern;
# where cores go to a handler instead, status 1 alone already rules out death by a signal.
mkdir -m 700 "$scratch/cwd" "$scratch/runtime"
ulimit -c unlimited 2>/dev/null || ulimit -c "$(ulimit -H -c)"
echo "core pattern: $(cat /proc/sys/kernel/core_pattern), core limit: $(ulimit -c)"

# An X display number with no server: neither its lock file nor its socket exists.
dead=500
while [ -e /tmp/.X$dead-lock ] || [ -e /tmp/.X11-unix/X$dead ]; do dead=$((dead + 1)); done

failed=0
# check CASE WHY [VARIABLE=VALUE...]: the first line must be "$name could not open a window on
# the desktop: WHY.", where $name is the base name of the file $program.
check() {
    case=$1 why=$2
    shift 2
    status=0
    (cd "$scratch/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$scratch/runtime" "$@" "$program") >"$scratch/said" 2>&1 || status=$?
    echo "--- $case ($*): status $status"
    cat "$scratch/said"
    expected="$name could not open a window on the desktop: $why."
    problems=""
    [ "$(head -n 1 "$scratch/said")" = "$expected" ] || problems="$problems; first line is not: $expected"
    [ "$(wc -l <"$scratch/said")" -le 2 ] || problems="$problems; more than two lines"
    [ "$status" -lt 128 ] || problems="$problems; ended by signal $((status - 128))"
    [ "$status" -eq 1 ] || problems="$problems; status is not 1"
    [ -z "$(ls -A "$scratch/cwd")" ] || problems="$problems; left $(ls -A "$scratch/cwd")"
    rm -rf "$scratch/cwd"/*
    if [ -n "$problems" ]; then
        echo "FAILED${problems}"
        failed=1
    fi
}

check "nothing set" "no display is set (over SSH, use ssh -X)"
check "dead X display" "the X display \":$dead\" cannot be reached" DISPLAY=:$dead
check "malformed X display" "the X display \"nohost:abc\" cannot be reached" DISPLAY=nohost:abc
check "unknown platform" "the platform \"bogus\" named by QT_QPA_PLATFORM did not start" \
    QT_QPA_PLATFORM=bogus
check "X platform without a display" "the platform \"xcb\" named by QT_QPA_PLATFORM did not start" \
    QT_QPA_PLATFORM=xcb
check "dead Wayland socket" "the Wayland display \"wayland-9\" cannot be reached" \
    WAYLAND_DISPLAY=wayland-9
check "dead Wayland socket and X display" \
    "neither the Wayland display \"wayland-9\" nor the X display \":$dead\" can be reached" \
    WAYLAND_DISPLAY=wayland-9 DISPLAY=:$dead
# The line names the program's file as it is stored, not as it was built.
cp "$program" "$scratch/matrices.bin"
program=$scratch/matrices.bin name=matrices
check "renamed copy" "no display is set (over SSH, use ssh -X)"
exit $failed
