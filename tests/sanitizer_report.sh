# Sourced by the test scripts that keep a program's output in a file of their own.
# sanitizer_report FILE prints what a sanitizer reported in that output, from its first line on,
# without the lines of WAYLAND_DEBUG between, and succeeds when there was a report. GCC's
# UndefinedBehaviorSanitizer writes to standard error alone, so its report is found only there.
sanitizer_report() {
    local report
    report=$(grep -v '^\[ *[0-9.]*\] ' "$1" 2>/dev/null \
        | sed -n '/: runtime error: \|==[0-9]*==\(ERROR\|WARNING\): [A-Za-z]*Sanitizer/,$p')
    [ -n "$report" ] || return 1
    echo "$report"
}
