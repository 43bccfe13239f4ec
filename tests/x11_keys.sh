# Sourced by the tests that use the real program with real keys on an X display: keys KEY...
# and copy, as tests/use_the_dialog_by_keys.sh wants them.

# Keys come at a person's pace, a tenth of a second apart: at xdotool's own pace a key that
# follows the one that closed a list can reach the X server while the list still holds the
# keyboard, and goes to the closed list, as no person types.
keys() {
    xdotool key --delay 100 "$@"
}

# What the focused field or list shows, as Ctrl+A and Ctrl+C put it on the clipboard. A program
# slow to answer for its clipboard fails this one copy, and the caller asks again. xclip stays
# behind to serve the emptied clipboard until the program takes it, away from this output, which
# would otherwise stay open until then.
copy() {
    xclip -selection clipboard -i </dev/null >/dev/null 2>&1
    keys ctrl+a ctrl+c
    timeout 3 xclip -selection clipboard -o 2>/dev/null | tr -d '\r'
}
