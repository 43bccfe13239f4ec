#!/bin/bash
# Starts the real program wherever no window system can start and expects, in every case, the
# program's own line first, at most Qt's reason after it, status 1 and no core file, with core
# dumps turned on.
set -euo pipefail
program=$(realpath "$1")
name=$(basename "$program")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The program runs in an empty folder, where a core file would show under a plain core pattern;
# where cores go to a handler instead, status 1 alone already rules out death by a signal.
mkdir -m 700 "$scratch/cwd" "$scratch/runtime"
ulimit -c unlimited 2>/dev/null || ulimit -c "$(ulimit -H -c)"
echo "core pattern: $(cat /proc/sys/kernel/core_pattern), core limit: $(ulimit -c)"

# An X display number with no server: neither its lock file nor its socket exists.
dead=500
while [ -e /tmp/.X$dead-lock ] || [ -e /tmp/.X11-unix/X$dead ]; do dead=$((dead + 1)); done

failed=0
# says CASE LINE [VARIABLE=VALUE...]: the first line must be LINE. The language is English
# unless the variables ask for another.
says() {
    case=$1 expected=$2
    shift 2
    status=0
    (cd "$scratch/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 \
        XDG_RUNTIME_DIR="$scratch/runtime" "$@" "$program") >"$scratch/said" 2>&1 || status=$?
    echo "--- $case ($*): status $status"
    cat "$scratch/said"
    problems=""
    [ "$(head -n 1 "$scratch/said")" = "$expected" ] || problems="$problems; first line is not: $expected"
    [ "$(wc -l <"$scratch/said")" -le 2 ] || problems="$problems; more than two lines"
    [ "$status" -lt 128 ] || problems="$problems; ended by signal $((status - 128))"
    [ "$status" -eq 1 ] || problems="$problems; status is not 1"
    [ -z "$(ls -A "$scratch/cwd")" ] || problems="$problems; left $(ls -A "$scratch/cwd")"
    rm -rf "$scratch/cwd"/*
    if [ -n "$problems" ]; then
        echo "FAILED${problems}"
        failed=1
    fi
}

# check CASE WHY [VARIABLE=VALUE...]: the first line must be "$name could not open a window on
# the desktop: WHY.", where $name is the base name of the file $program.
check() {
    local case=$1 why=$2
    shift 2
    says "$case" "$name could not open a window on the desktop: $why." "$@"
}

check "nothing set" "no display is set (over SSH, use ssh -X)"
check "dead X display" "the X display \":$dead\" cannot be reached" DISPLAY=:$dead
check "malformed X display" "the X display \"nohost:abc\" cannot be reached" DISPLAY=nohost:abc
check "unknown platform" "the platform \"bogus\" named by QT_QPA_PLATFORM did not start" \
    QT_QPA_PLATFORM=bogus
check "X platform without a display" "the platform \"xcb\" named by QT_QPA_PLATFORM did not start" \
    QT_QPA_PLATFORM=xcb
# Platforms that load and then find no device to show on: a machine that has the device could
# start them for real, so they are tried only where it is missing.
if ls /dev/fb[0-9]* /dev/graphics/fb[0-9]* >/dev/null 2>&1; then
    echo "--- framebuffer platform: not tried, this machine has a framebuffer device"
else
    check "framebuffer platform without a device" \
        "the platform \"linuxfb\" named by QT_QPA_PLATFORM did not start" QT_QPA_PLATFORM=linuxfb
fi
if ls /dev/dri/card[0-9]* >/dev/null 2>&1; then
    echo "--- EGL platform: not tried, this machine has a DRM device"
else
    check "EGL platform without a DRM device" \
        "the platform \"eglfs\" named by QT_QPA_PLATFORM did not start" QT_QPA_PLATFORM=eglfs
fi
check "dead Wayland socket" "the Wayland display \"wayland-9\" cannot be reached" \
    WAYLAND_DISPLAY=wayland-9
check "dead Wayland socket and X display" \
    "neither the Wayland display \"wayland-9\" nor the X display \":$dead\" can be reached" \
    WAYLAND_DISPLAY=wayland-9 DISPLAY=:$dead
# In the desktop's language, found before Qt's application object exists; by its name alone,
# whether or not the system has that locale installed, and in the order LANGUAGE, LC_ALL,
# LC_MESSAGES, LANG.
says "German" "$name konnte auf dem Desktop kein Fenster öffnen: Es ist keine Anzeige gesetzt (über SSH: ssh -X verwenden)." \
    LANG=de_DE.UTF-8
says "French by LANGUAGE before LANG" \
    "$name n’a pas pu ouvrir de fenêtre sur le bureau : l’affichage X « :$dead » est injoignable." \
    LANGUAGE=fr LANG=de_DE.UTF-8 DISPLAY=:$dead
says "the first of LANGUAGE's languages that there is" \
    "$name no pudo abrir una ventana en el escritorio: la plataforma «bogus» indicada por QT_QPA_PLATFORM no arrancó." \
    LANGUAGE=ja:es:de LANG=de_DE.UTF-8 QT_QPA_PLATFORM=bogus
says "Brazilian Portuguese by LC_ALL before LANG" \
    "$name não conseguiu abrir uma janela na área de trabalho: a tela Wayland “wayland-9” não pode ser alcançada." \
    LC_ALL=pt_BR.UTF-8 LANG=de_DE.UTF-8 WAYLAND_DISPLAY=wayland-9
says "Russian by LC_MESSAGES before LANG" \
    "Программе $name не удалось открыть окно на рабочем столе: дисплей не задан (через SSH используйте ssh -X)." \
    LC_MESSAGES=ru_RU.UTF-8 LANG=de_DE.UTF-8
says "Chinese" "$name 无法在桌面上打开窗口：未设置显示（通过 SSH 时请使用 ssh -X）。" LANG=zh_CN.UTF-8
# English where there is no translation, in the C and POSIX locales whatever LANGUAGE says, and
# in English itself.
for locale in en_US.UTF-8 ja_JP.UTF-8 pt_PT.UTF-8; do
    check "in $locale" "no display is set (over SSH, use ssh -X)" LANG=$locale
done
for locale in C C.UTF-8 POSIX; do
    check "in $locale, whatever LANGUAGE says" "no display is set (over SSH, use ssh -X)" \
        LANGUAGE=de LANG=$locale
done
check "with LANG empty" "no display is set (over SSH, use ssh -X)" LANG= LANGUAGE=de

# The line names the program's file as it is stored, not as it was built.
cp "$program" "$scratch/matrices.bin"
program=$scratch/matrices.bin name=matrices
check "renamed copy" "no display is set (over SSH, use ssh -X)"
exit $failed
