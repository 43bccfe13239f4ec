#!/bin/bash
# Runs a test of the sanitized build that starts programs of its own, and fails it when any of
# them reported an error or a leak, whatever the test did with that program's output:
# AddressSanitizer and its leak checker write their reports to files of a folder of this run
# instead, which then follow the test's own output. GCC's UndefinedBehaviorSanitizer writes to
# standard error whatever it is told; it ends the program, whose status the test checks, and a
# test that keeps a program's output shows its report (sanitizer_report.sh).
# Usage: fail_on_sanitizer_report.sh COMMAND [ARGUMENT...]
set -euo pipefail
. "$(dirname "$0")/lib/script.sh"
clean_up_on_exit
reports=$work
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$reports/report"
# A report of undefined behaviour shows the calls that led to it.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1"
status=0
"$@" || status=$?
# Each process writes report.PID, and only once it has something to say.
shopt -s nullglob
said=("$reports"/report.*)
if [ ${#said[@]} -gt 0 ]; then
    cat "${said[@]}"
    echo "a sanitizer reported the above"
    exit 1
fi
exit "$status"
