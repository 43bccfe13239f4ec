#!/bin/bash
# What Orca says while a user works the dialog by keyboard: the real program and Orca on a
# virtual display with a D-Bus session and accessibility bus of their own, keys sent by xdotool
# through the typical use, the result fields from A to A to the fifth and the first action, the
# picture of the action that F2 opens, and a message box. Prints each step and Orca's utterances after it. Needs the build (make run or
# make build-tests); installs the packages it uses where they are missing.
#   tools/orca-transcript.sh [PROGRAM]    (PROGRAM defaults to build/app/mirel)
set -euo pipefail
# A path given is taken from where the script was started.
script=$(realpath "$0")
program=$(realpath "${1:-$(dirname "$script")/../build/app/mirel}")
cd "$(dirname "$script")/.."

# Everything below runs on a session bus of its own, which ends with the script.
if [ -z "${MIREL_ORCA_SESSION:-}" ]; then
    tools/install-packages.sh orca at-spi2-core dbus xvfb xauth xdotool
    MIREL_ORCA_SESSION=1 exec dbus-run-session -- "$script" "$program"
fi

# Orca refuses to start beside another Orca of this user, and --replace would end the user's
# own screen reader.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "another Orca of this user is running; stop it first" >&2
    exit 1
fi

. tools/virtual-display.sh
start_virtual_display
# The accessibility bus, which the session starts on demand, puts its socket in the session's
# runtime folder; without one it would share a folder with every other session of this user.
dbus-update-activation-environment XDG_RUNTIME_DIR
# Orca starts from its default settings, and keeps nothing of the user's.
HOME=$work/home
XDG_CONFIG_HOME=$HOME/.config
XDG_DATA_HOME=$HOME/.local/share
XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
# Orca speaks as it would for a user, but finds no speech server to start: it logs each
# utterance all the same, messages and announcements among them, and waits on no audio device.
# Key echo is off: newer releases read that from GSettings, kept in the private folder here,
# older ones from their command line.
export GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
printf '[org/gnome/orca/default/typing-echo]\nkey-echo=false\n' \
    >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
export SPEECHD_CMD=$work/no-speech-server
log=$work/orca.log
orca --disable key-echo --debug --debug-file="$log" >"$work/orca.out" 2>&1 &
orca=$!
app=
trap 'kill $app $orca 2>/dev/null || true; sleep 1; kill -9 $orca 2>/dev/null || true
      kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# Orca is ready once it listens for events: it has told the accessibility registry so, which
# every release does alike, while its log, written in blocks, may not show it yet.
bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
listening() {
    dbus-send --bus="$bus" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
        org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null | grep -qi 'focus'
}
for _ in $(seq 300); do
    listening && break
    sleep 0.1
done
listening || { echo "Orca did not start:" >&2; cat "$work/orca.out" >&2; exit 1; }

steps=$work/steps
# step TITLE KEY...: notes the time and the step, presses the keys a moment apart and gives
# Orca time to speak. Orca writes its log in blocks, so the utterances are matched to the steps
# by their times once it has ended.
step() {
    printf '%s\t%s\n' "$(date +%H:%M:%S.%6N)" "$1" >>"$steps"
    shift
    if [ $# -gt 0 ]; then
        xdotool key --delay 400 "$@"
        sleep 2
    fi
}

step "The window opens, the focus on Done"
# Qt offers its accessibility tree only when asked to or when a screen reader was on first.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
app=$!
wait_for_window >&2
xdotool windowfocus --sync "$window"
sleep 2
step "Tab to the top-left list" Tab
step "Down 4 times: 0, 1, -1, 2" Down Down Down Down
step "Tab to the top-right list" Tab
step "Down 2 times: 0, 1" Down Down
step "Shift+Tab 8 times to the bottom-left list" \
    shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
step "Down 2 times: 0, 1" Down Down
step "Tab 10 times to Make Determinant 1" Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
step "Space" space
step "Tab to Calculate, Space" Tab space
step "Tab to the field A" Tab
step "Down" Down
step "Tab to the field A squared" Tab
step "Down" Down
step "Tab to the field A cubed" Tab
step "Tab to the field A to the fourth" Tab
step "Tab to the field A to the fifth" Tab
step "Down" Down
step "Tab to the field Action on (1, 0)" Tab
step "Down" Down
step "F2 opens the picture of the action"
press_function_key F2
sleep 3
step "Tab to Save, Shift+Tab back to the picture" Tab shift+Tab
step "Esc closes the picture" Escape
step "Shift+Tab 9 times to the top-right list, Up to 0" \
    shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Up
step "Shift+Tab to the top-left list, Up 3 times to 0" shift+Tab Up Up Up
step "Tab 3 times to Make Determinant 1, Space: a message box" Tab Tab Tab space
step "Enter closes the message box" Return
step "Esc closes the dialog" Escape
ends_within 30 "$app" || { echo "the program did not end after Esc" >&2; exit 1; }
app=
# Orca writes out the rest of its log as it ends.
kill "$orca"
ends_within 10 "$orca" || true

# An utterance may run over several lines of the log; its rows are joined with " / ".
python3 - "$log" "$steps" <<'END'
import re, sys
said = []
with open(sys.argv[1], errors="replace") as log:
    lines = log.read().split("\n")
for number, line in enumerate(lines):
    start = re.match(r"^([0-9:.]+) - SPEECH OUTPUT: '(.*)$", line)
    if not start:
        continue
    time, text = start.groups()
    # The voice follows the closing quote, on one line or, in newer releases, on several.
    end = re.compile(r"' *\{")
    rows = [text]
    while not end.search(rows[-1]) and number + 1 < len(lines):
        number += 1
        rows.append(lines[number].strip())
    rows[-1] = rows[-1][: end.search(rows[-1]).start()] if end.search(rows[-1]) else rows[-1]
    said.append((time, 1, "    " + " / ".join(rows)))
with open(sys.argv[2]) as steps:
    for line in steps:
        time, title = line.rstrip("\n").split("\t", 1)
        said.append((time, 0, title))
for _, _, text in sorted(said):
    print(text)
END
