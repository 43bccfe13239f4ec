#!/bin/bash
# Runs the whole test suite of a fresh clone of this checkout on another Debian release, as a
# new user of that release would: in a minimal system made by debootstrap from the mirror this
# machine's apt uses, with only make, g++, git and clang added, where the builds of `make test`
# install the rest, and `make test` runs the plain and the sanitized suite and the fuzzer. The
# system is unmounted and removed at the end, whatever happens. Needs root.
# Usage: test-release.sh RELEASE (a Debian suite or code name: trixie, sid, ...)
set -euo pipefail
release=$1
checkout=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)

# The first Debian mirror of apt's sources, in deb822 files or the one-line format.
mirror() {
    local sources
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -f "$sources" ] || continue
        awk 'tolower($1) == "uris:" && $2 ~ /\/debian\/?$/ { print $2 }' "$sources"
    done
    if [ -f /etc/apt/sources.list ]; then
        awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\/.*\/debian\/?$/) print $i }' \
            /etc/apt/sources.list
    fi
}
mirror=$(mirror)
mirror=${mirror%%$'\n'*}
[ -n "$mirror" ] || { echo "no Debian mirror in apt's sources"; exit 1; }

root=$(mktemp -d "/var/tmp/mirel-$release.XXXXXX")
# The folder becomes the system's /, which every user, nobody among them, must be able to enter.
chmod 755 "$root"
mounted=()
clean_up() {
    local i process
    # A second INT or TERM would end the cleaning half done.
    trap '' INT TERM
    # What the suite started inside and left running would hold the mounts.
    for process in /proc/[0-9]*; do
        if [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ]; then
            kill -KILL "${process#/proc/}" 2>/dev/null || true
        fi
    done
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount --lazy "${mounted[i]}" || true
    done
    # Nothing is mounted below it any more, and --one-file-system keeps it so if one stays.
    rm -rf --one-file-system "$root" "$root.log"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A passing fault of the network should not fail the run: each fetch is tried three times.
retry() {
    local attempt
    for attempt in 1 2 3; do
        "$@" && return 0
        echo "attempt $attempt of 3 failed: $*"
        sleep $((attempt * 10))
    done
    return 1
}

echo "$release: a minimal system from $mirror in $root"
bootstrap() {
    rm -rf --one-file-system "${root:?}"/*
    debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.log" 2>&1 \
        || { tail -n 20 "$root.log"; return 1; }
}
retry bootstrap

for point in proc sys dev dev/pts; do
    mount --bind "/$point" "$root/$point"
    mounted+=("$root/$point")
done
# Shared memory for every user, as on a booted system: the bound /dev has only the bare folder
# beneath the machine's own, and a compositor that the suite runs as nobody needs it.
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
mounted+=("$root/dev/shm")
cp /etc/resolv.conf "$root/etc/resolv.conf"
# A suite under way, such as unstable, may be signed for a time that has run out on the
# mirror; apt retries its own downloads, too.
cat >"$root/etc/apt/apt.conf.d/80mirel-test" <<'EOF'
Acquire::Check-Valid-Until "false";
Acquire::Retries "3";
EOF

network=()
inside() {
    "${network[@]}" chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 CI="${CI:-}" DEBIAN_FRONTEND=noninteractive "$@"
}
retry inside apt-get update
# clang, so that make test builds and runs the fuzzer too, with that release's clang runtime.
retry inside apt-get install -y --no-install-recommends make g++ git clang

git clone --quiet "$checkout" "$root/root/mirel"
echo "$release: make test in a fresh clone of $(git -C "$checkout" rev-parse --short HEAD)"
# Installing and building need the network. The suite then runs in a network of its own: its
# X servers and buses listen on abstract sockets, which every root on this machine shares, so a
# client could otherwise reach a server of the machine's own suite running beside it.
inside sh -c "cd /root/mirel && make build-tests build-sanitized build-fuzz ${JOBS:+JOBS=$JOBS}"
network=(unshare --net)
inside sh -c "cd /root/mirel && make test ${JOBS:+JOBS=$JOBS}"
