#!/bin/bash
# Installs those of the given Debian packages that are not installed yet, and nothing else.
set -euo pipefail

missing=""
for package in "$@"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

as_root=""
[ "$(id -u)" -eq 0 ] || as_root=sudo
echo "Installing Debian packages:$missing"
# Another installation may hold the package database; wait for it rather than fail.
wait_for_lock="-o DPkg::Lock::Timeout=600"
# shellcheck disable=SC2086 # one word per option and per package
$as_root apt-get $wait_for_lock update
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get $wait_for_lock install -y \
    --no-install-recommends $missing
