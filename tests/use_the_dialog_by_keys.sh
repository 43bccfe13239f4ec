# Sourced by the tests that use the real program with real keys on a desktop, after
# tests/lib/script.sh. The caller defines fail MESSAGE, keys KEY... (xkb names, with
# modifier+key) and copy, which copies what the focused control shows and prints it; then, with
# the program started as $app and the keyboard on its window, use_the_dialog_by_keys works
# through the worked example with the lists kept closed and then Return and Esc in open lists,
# each read back as the user would copy it, and ends_on_esc checks that Esc then ends the
# program with status 0.

copied=''
copied_something() {
    copied=$(copy) && [ -n "$copied" ]
}
shows() {
    if ! within 10 copied_something; then
        ! has_ended "$app" || fail "the program had ended when the $1 was to be read"
        fail "nothing was copied from the $1"
    fi
    [ "$copied" = "$2" ] || fail "the $1 shows \"$copied\", not \"$2\""
    echo "the $1 shows \"$copied\""
}

use_the_dialog_by_keys() {
    # The worked example with the lists kept closed: from Done, the bottom-left list is six back,
    # the top-left list seven on; the arrows pick 1 (after the empty item), 2 and 1; Make
    # Determinant 1 completes the bottom right, and Calculate fills the powers, of which A to the
    # fifth is five on.
    keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down Down
    keys Tab Tab Tab Tab Tab Tab Tab Down Down Down Down Tab Down Down Tab Tab space Tab space
    keys Tab Tab Tab Tab Tab
    shows "fifth power" "$(printf -- '-1  0\n 0  -1')"

    # The bottom-left list, six on and showing 1, opened: Down and Return pick -1; Down and Esc
    # keep it.
    keys Tab Tab Tab Tab Tab Tab
    keys alt+Down Down Return
    shows "bottom-left list, after Return in it," "-1"
    keys alt+Down Down Escape
    shows "bottom-left list, after Esc in it," "-1"

    # The top-left list, seven on, opens on Space: Return on the item after 2 picks -2, and
    # Make Determinant 1 shows A with it.
    keys Tab Tab Tab Tab Tab Tab Tab
    keys space Down Return
    keys Tab Tab Tab space Tab Tab
    shows "first power" "$(printf -- '-2  1\n-1  0')"
}

ends_on_esc() {
    keys Escape
    ends_within 10 "$app" || fail "the program did not end on Esc"
    local status=0
    wait "$app" || status=$?
    app=''
    [ "$status" -eq 0 ] || fail "the program ended on Esc with status $status, not 0"
}
