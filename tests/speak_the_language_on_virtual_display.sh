#!/bin/bash
# Starts the real program in another language, as a user whose desktop speaks it would, and
# reads what it shows: its window's captions, titles and names and a message box's text and
# button as a screen reader finds them on the accessibility bus, in that language; the worked
# example's results as the user copies them, the same texts as in English; and the help, in
# that language too. Then Esc ends it with status 0. Runs inside run_with_accessibility_bus.sh,
# which gives it the display and the bus.
# de: LANG=de_DE.UTF-8 alone, a locale this system need not have installed: Qt goes by its
# name. es: LANGUAGE=es before LANG=de_DE.UTF-8, with Qt's own word for OK in Spanish.
# Usage: run_with_accessibility_bus.sh speak_the_language_on_virtual_display.sh PROGRAM
#        ACCESSIBLE-TREE de|es
set -euo pipefail
. "$(dirname "$0")/use_the_dialog_by_keys.sh"
. "$(dirname "$0")/x11_keys.sh"
program=$1
tree=$2
language=$3
. "$(dirname "$0")/../tools/virtual-display.sh"
work_on_the_display_given

unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=de_DE.UTF-8
case $language in
de)
    window_texts="push button: Fertig
panel: Matrix A
combo box: A, oben links
push button: Zu Det. 1 ergänzen
push button: Berechnen
panel: Potenzen
text: A Quadrat
panel: Vektoren unter A
text: Wirkung auf (1, -2)
push button: Zu Det. 2 ergänzen
push button: Zu Det. -1 ergänzen
push button: Zu Det. -2 ergänzen"
    fifth="text: A hoch fünf"
    message="In der oberen Zeile muss ein Eintrag ungleich null stehen"
    ok="OK"
    help="Der Rechner"
    ;;
es)
    export LANGUAGE=es
    window_texts="push button: Terminar
panel: Matriz A
combo box: A, arriba a la izquierda
push button: Completar a det. 1
push button: Calcular
panel: Potencias
text: A al cuadrado
panel: Acción de A
text: Acción sobre (1, -2)
push button: Completar a det. 2
push button: Completar a det. -1
push button: Completar a det. -2"
    fifth="text: A a la quinta"
    message="La fila superior debe tener una entrada no nula"
    ok="Aceptar"
    help="La calculadora"
    ;;
*) echo "no texts for $language"; exit 1 ;;
esac
if locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    echo "de_DE.UTF-8 is installed here"
else
    echo "de_DE.UTF-8 is not installed here"
fi

fail() {
    echo "$language: $*"
    [ ! -s "$work/tree" ] || { echo "the screen reader finds:"; cut -c1-200 "$work/tree"; }
    exit 1
}

# finds LINE...: whether the screen reader finds every one of these lines, after indenting.
finds() {
    "$tree" >"$work/tree" 2>&1 || return 1
    local line
    while IFS= read -r line; do
        sed 's/^ *//' "$work/tree" | grep -qxF -- "$line" || return 1
    done <<<"$1"
}
# finds_text BEGINNING: whether an object whose text begins so is found.
finds_text() {
    "$tree" >"$work/tree" 2>&1 && grep -qF -- " = $1" "$work/tree"
}

start() {
    "$program" &
    app=$!
    started="$started $app"
    wait_for_window
    xdotool windowfocus --sync "$window"
}

start
within 30 finds "$window_texts" || fail "the window's texts are not all in its language"
echo "$language: the window's captions, titles and names are in its language"
use_the_dialog_by_keys
within 30 finds "$fifth = -1  0\\n 0  -1" || fail "A to the fifth is not read as the fifth power"
ends_on_esc

# The top row 0 and 0 from the lists, then Make Determinant 1 refuses it.
start
keys Tab Down Tab Down Tab Tab space
within 30 finds "label: $message
push button: $ok" || fail "no message box says \"$message\" with a button \"$ok\""
echo "$language: the message box says \"$message\", with the button \"$ok\""
keys Return

xdotool windowfocus --sync "$window"
press_f1
within 30 finds_text "$help" || fail "no help in its language appeared"
grep -F " = $help" "$work/tree" | grep -qF "$message" || fail "the help does not quote \"$message\""
grep -F " = $help" "$work/tree" | grep -qw "Error" || fail "the help does not explain Error"
echo "$language: the help is in its language"
keys Escape
xdotool windowfocus --sync "$window"
ends_on_esc
echo "$language: all checks passed"
