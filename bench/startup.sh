#!/bin/bash
# Start-up against the floor: on a virtual display of its own, starts mirel, mirel in German
# (LANG=de_DE.UTF-8, loading its translation and Qt's) and the bare Qt dialog in alternating
# rounds after a warm-up, and prints for each the median, least and most time to its window
# being mapped and peak resident memory, then the ratios to the floor and German's to English.
# Usage: bench/startup.sh BUILD-DIR [ROUNDS]
set -euo pipefail
build=$1
rounds=${2:-11}
probe=$build/bench/startup-probe
. "$(dirname "$0")/../tools/virtual-display.sh"
start_virtual_display

german() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$@"
}
"$probe" "$build/app/mirel" >/dev/null
german "$probe" "$build/app/mirel" >/dev/null
"$probe" "$build/bench/floor" >/dev/null
for _ in $(seq "$rounds"); do
    "$probe" "$build/app/mirel" >>"$work/mirel"
    german "$probe" "$build/app/mirel" >>"$work/german"
    "$probe" "$build/bench/floor" >>"$work/floor"
done

# median, least, most of column $2 of file $1
stats() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { printf "%s %s %s", v[int((NR + 1) / 2)], v[1], v[NR] }'
}
set -- $(stats "$work/mirel" 1) $(stats "$work/floor" 1) $(stats "$work/mirel" 2) $(stats "$work/floor" 2) \
    $(stats "$work/german" 1) $(stats "$work/german" 2)
echo "$rounds rounds after a warm-up; median (least-most)"
printf "time to window mapped: mirel %s ms (%s-%s), German %s ms (%s-%s), floor %s ms (%s-%s)\n" \
    "$1" "$2" "$3" "${13}" "${14}" "${15}" "$4" "$5" "$6"
printf "peak resident memory:  mirel %s KiB (%s-%s), German %s KiB (%s-%s), floor %s KiB (%s-%s)\n" \
    "$7" "$8" "$9" "${16}" "${17}" "${18}" "${10}" "${11}" "${12}"
awk -v mt="$1" -v ft="$4" -v mm="$7" -v fm="${10}" -v gt="${13}" -v gm="${16}" 'BEGIN {
    printf "ratios mirel/floor: time %.3f, memory %.3f (goals: 1.10 or less)\n", mt / ft, mm / fm
    printf "ratios German/floor: time %.3f, memory %.3f (goals: 1.10 or less)\n", gt / ft, gm / fm
    printf "ratios German/English: time %.3f, memory %.3f\n", gt / mt, gm / mm
}'
