#!/bin/bash
# What Orca says while a user works the dialog by keyboard: the real program and Orca on a
# virtual display with a D-Bus session and accessibility bus of their own, keys sent by xdotool
# through the typical use, two result fields and a message box. Prints each step and Orca's
# utterances after it. Needs the build (make run or make build-tests); installs the packages it
# uses where they are missing.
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
# Orca starts from its default settings, and keeps nothing of the user's.
HOME=$work/home
XDG_CONFIG_HOME=$HOME/.config
XDG_DATA_HOME=$HOME/.local/share
XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
# No speech server: Orca logs each utterance all the same, and waits on no audio device.
export GSETTINGS_BACKEND=memory
log=$work/orca.log
orca --disable speech,key-echo --debug --debug-file="$log" >"$work/orca.out" 2>&1 &
orca=$!
app=
trap 'kill $app $orca 2>/dev/null || true; sleep 1; kill -9 $orca 2>/dev/null || true
      kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 300); do
    grep -q "ORCA: Starting registry" "$log" 2>/dev/null && break
    sleep 0.1
done
grep -q "ORCA: Starting registry" "$log" || { echo "Orca did not start:" >&2; cat "$work/orca.out" >&2; exit 1; }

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
step "Shift+Tab 5 times to the top-right list, Up to 0" \
    shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Up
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
    rows = [text]
    while not re.search(r"' *\{.*\}$", rows[-1]) and number + 1 < len(lines):
        number += 1
        rows.append(lines[number].strip())
    rows[-1] = re.sub(r"' *\{.*\}$", "", rows[-1])
    said.append((time, 1, "    " + " / ".join(rows)))
with open(sys.argv[2]) as steps:
    for line in steps:
        time, title = line.rstrip("\n").split("\t", 1)
        said.append((time, 0, title))
for _, _, text in sorted(said):
    print(text)
END
