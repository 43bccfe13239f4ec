#!/bin/bash
# Start-up against the floor: on a virtual display of its own, starts mirel and the bare Qt dialog,
# each in English and in German (LANG=de_DE.UTF-8, in which mirel loads its translation and Qt's),
# in alternating rounds after a warm-up, and prints for each the median, least and most time to
# its window being mapped and peak resident memory, then the ratios mirel / floor in each
# language and mirel's German / English. The floor in German is the same program under the same
# variables: what the language costs any Qt program, such as Xlib's look-up of the locale, is
# then on both sides.
# Usage: bench/startup.sh BUILD-DIR [ROUNDS]
set -euo pipefail
build=$1
rounds=${2:-11}
probe=$build/bench/startup-probe
. "$(dirname "$0")/../tools/virtual-display.sh"
. "$(dirname "$0")/median.sh"
start_virtual_display

german() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$@"
}
"$probe" "$build/app/mirel" >/dev/null
german "$probe" "$build/app/mirel" >/dev/null
"$probe" "$build/bench/floor" >/dev/null
german "$probe" "$build/bench/floor" >/dev/null
for _ in $(seq "$rounds"); do
    "$probe" "$build/app/mirel" >>"$work/mirel"
    german "$probe" "$build/app/mirel" >>"$work/mirel-german"
    "$probe" "$build/bench/floor" >>"$work/floor"
    german "$probe" "$build/bench/floor" >>"$work/floor-german"
done

# "mirel M UNIT (L-H), floor M UNIT (L-H)" of column $1 in files $2 and $3, for unit $4
side_by_side() {
    local m f
    read -r -a m <<<"$(stats "$2" "$1")"
    read -r -a f <<<"$(stats "$3" "$1")"
    printf "mirel %s %s (%s-%s), floor %s %s (%s-%s)" "${m[0]}" "$4" "${m[1]}" "${m[2]}" \
        "${f[0]}" "$4" "${f[1]}" "${f[2]}"
}
median() {
    stats "$1" "$2" | cut -d' ' -f1
}
echo "$rounds rounds after a warm-up; median (least-most)"
for language in English German; do
    runs=("$work/mirel" "$work/floor")
    [ "$language" = English ] || runs=("$work/mirel-german" "$work/floor-german")
    echo "in $language:"
    echo "  time to window mapped: $(side_by_side 1 "${runs[@]}" ms)"
    echo "  peak resident memory:  $(side_by_side 2 "${runs[@]}" KiB)"
done
awk -v mt="$(median "$work/mirel" 1)" -v ft="$(median "$work/floor" 1)" \
    -v mm="$(median "$work/mirel" 2)" -v fm="$(median "$work/floor" 2)" \
    -v gt="$(median "$work/mirel-german" 1)" -v gft="$(median "$work/floor-german" 1)" \
    -v gm="$(median "$work/mirel-german" 2)" -v gfm="$(median "$work/floor-german" 2)" 'BEGIN {
    printf "ratios mirel/floor in English: time %.3f, memory %.3f (goals: 1.05 or less)\n", mt / ft, mm / fm
    printf "ratios mirel/floor in German:  time %.3f, memory %.3f (goals: 1.05 or less)\n", gt / gft, gm / gfm
    printf "ratios of mirel German/English: time %.3f, memory %.3f\n", gt / mt, gm / mm
}'
