#!/bin/bash
# Every shipped language has its translation file, each file is what `make translations` would
# make of the sources now, and every entry in it is finished: a text added, changed or removed
# in the code without a refresh, or left untranslated, fails here. Each language also has its
# help page and its lines in the desktop entry and the metainfo.
# Usage: check_translations.sh LUPDATE LCONVERT LANGUAGE...
set -euo pipefail
lupdate=$1
lconvert=$2
shift 2
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
fail() {
    echo "$*"
    failed=1
}

expected=""
for language in "$@"; do
    expected="$expected mirel_$language.ts"
    [ -f "$source/translations/mirel_$language.ts" ] || fail "no translations/mirel_$language.ts"
done
for file in "$source"/translations/*.ts; do
    case " $expected " in
    *" $(basename "$file") "*) ;;
    *) fail "translations/$(basename "$file") is not among the shipped languages:$expected" ;;
    esac
done
[ "$failed" -eq 0 ] || exit 1

mkdir "$work/refreshed" "$work/as-kept" "$work/as-made"
for language in "$@"; do
    cp "$source/translations/mirel_$language.ts" "$work/refreshed/"
done
"$source/tools/update-translations.sh" "$lupdate" "$work"/refreshed/*.ts
for language in "$@"; do
    file=mirel_$language.ts
    # Both written out by the same lconvert, so that only what they say is compared, not how
    # this Qt's tools lay a file out.
    "$lconvert" -i "$source/translations/$file" -o "$work/as-kept/$file"
    "$lconvert" -i "$work/refreshed/$file" -o "$work/as-made/$file"
    if ! diff -u "$work/as-kept/$file" "$work/as-made/$file" >"$work/diff"; then
        fail "translations/$file is out of date with the sources; run make translations:"
        cat "$work/diff"
    fi
    # A finished entry has no type and a text.
    unfinished=$(grep -c -E '<translation (type|[^>]*type)=|<translation/>|<translation></translation>' \
        "$source/translations/$file" || true)
    [ "$unfinished" -eq 0 ] || fail "translations/$file has $unfinished entries not finished"
    messages=$(grep -c '<message>' "$work/as-made/$file" || true)
    echo "$file: $messages texts, all finished and up to date"
done
# What the desktop and the software centre show, and the help, in every language.
entry=$source/res/io.github.mirel.mirel.desktop
metainfo=$source/res/io.github.mirel.mirel.metainfo.xml.in
paragraphs=$(grep -c '^ *<p>$' "$metainfo")
for language in "$@"; do
    [ -s "$source/res/help_$language.html" ] || fail "no help page res/help_$language.html"
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || fail "the desktop entry has no $key[$language]"
    done
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no summary in $language"
    translated=$(grep -c "^ *<p xml:lang=\"$language\">$" "$metainfo" || true)
    [ "$translated" -eq "$paragraphs" ] \
        || fail "the metainfo's description has $translated of its $paragraphs paragraphs in $language"
done
exit $failed
