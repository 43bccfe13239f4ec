#!/bin/bash
# Plants one small fault at a time in a scratch copy of the checkout and runs the plain suite
# against each, to find code that no test would miss. Each line of the fault list is
#     FILE:LINE:SED-COMMAND    e.g.  framework/icon.cpp:13:s/isValid()/isNull()/
# (blank lines and lines starting with # are skipped). Prints each fault as caught or survived,
# then the counts; the suite's log of each run is kept in the scratch folder. A fault that keeps
# the suite from ending within LIMIT seconds (300 unless set) counts as caught.
# Usage: tools/mutation-round.sh FAULT-LIST [CTEST-ARGUMENTS...]
set -euo pipefail
faults=$(realpath "$1")
shift
source=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-6}
limit=${LIMIT:-300}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch/tree"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# One copy and one build, rebuilt incrementally after each fault and each repair. It is built
# as the suite's own build is, hardened as the package is, or the package's test would fail for
# every fault alike.
mkdir "$scratch/tree"
tar -C "$source" --exclude='./build*' --exclude=./.git -c . | tar -C "$scratch/tree" -x
make -C "$scratch/tree" build-tests JOBS="$jobs" >"$scratch/build.log"
echo "scratch copy and its logs: $scratch"

caught=0
survived=0
number=0
while IFS= read -r fault; do
    [[ -z "$fault" || "$fault" == \#* ]] && continue
    number=$((number + 1))
    file=${fault%%:*}
    rest=${fault#*:}
    line=${rest%%:*}
    command=${rest#*:}
    target="$scratch/tree/$file"
    cp "$target" "$scratch/original"
    sed -i "${line}${command}" "$target"
    if cmp -s "$target" "$scratch/original"; then
        echo "fault $number ($file:$line) changes nothing: $command" >&2
        exit 1
    fi
    log="$scratch/fault-$number.log"
    if ! cmake --build "$scratch/tree/build" -j"$jobs" >"$log" 2>&1; then
        verdict="caught (does not build)"
    elif (cd "$scratch/tree/build" && timeout "$limit" ctest -j"$jobs" "$@" >>"$log" 2>&1); then
        verdict="SURVIVED"
    elif ! grep -q 'tests failed out of' "$log"; then
        verdict="caught (the suite did not end within $limit s)"
    else
        verdict="caught by $(grep -c '\*\*\*Failed\|\*\*\*Timeout\|\*\*\*Exception' "$log") tests"
    fi
    [[ "$verdict" == SURVIVED ]] && survived=$((survived + 1)) || caught=$((caught + 1))
    echo "$file:$line $command: $verdict"
    cp "$scratch/original" "$target"
done <"$faults"
cmake --build "$scratch/tree/build" -j"$jobs" >/dev/null
echo "$number faults: $caught caught, $survived survived"
