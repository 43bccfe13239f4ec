#!/bin/bash
# Runs a test program as a screen reader's desktop would have it: on a virtual X display, with
# a D-Bus session of its own and the accessibility bus on it, which Qt finds and then sends
# its accessibility events. The session ends with the program.
set -euo pipefail
if [ -z "${MIREL_ACCESSIBILITY_SESSION:-}" ]; then
    MIREL_ACCESSIBILITY_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
. "$(dirname "$0")/../tools/virtual-display.sh"
start_virtual_display
# The accessibility bus puts its socket in the session's runtime folder; without one it would
# share a folder with every other session of this user, the suite's parallel tests among them.
dbus-update-activation-environment XDG_RUNTIME_DIR
# A screen reader would start the accessibility bus; here asking for its address does.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
# Qt otherwise waits for a screen reader to say it is on. In the background, so that INT and
# TERM reach the script while it waits.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$@" &
test_program=$!
started="$started $test_program"
wait $test_program
