# Sourced by the test scripts and by the tools that start the program: waiting for a condition
# with a deadline, and ending what a script started when the script ends.

# within SECONDS COMMAND...: whether the command succeeds within so many seconds, asked again
# every tenth of a second rather than waited on in one long command, which would hold INT and
# TERM back until it ended. What the command prints is its output.
within() {
    local _
    for _ in $(seq $(($1 * 10))); do
        "${@:2}" && return 0
        sleep 0.1
    done
    return 1
}

# has_ended PROCESS...: whether every one of these processes has ended.
has_ended() {
    local process
    for process in "$@"; do
        ! kill -0 "$process" 2>/dev/null || return 1
    done
}

# ends_within SECONDS PROCESS: whether the process ends within so many seconds.
ends_within() { within "$1" has_ended "$2"; }

# clean_up_on_exit: makes $work, a private folder, unless the script has one, and has what the
# script started end with it: when the script ends, by itself or by INT or TERM, the processes
# listed in $started end, the last started first, and the folder goes away. A process that has
# not ended a second later, as Orca may, is killed outright.
started=""
clean_up_on_exit() {
    if [ -z "${work:-}" ]; then
        work=$(mktemp -d)
        chmod 700 "$work"
    fi
    trap clean_up EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

clean_up() {
    local process last_first=""
    for process in $started; do
        last_first="$process $last_first"
    done
    for process in $last_first; do
        kill "$process" 2>/dev/null || true
    done
    # shellcheck disable=SC2086 # one word per process
    within 1 has_ended $last_first || kill -9 $last_first 2>/dev/null || true
    rm -rf "$work"
}
