#!/bin/bash
# Installs the build into a staging tree as a package would, checks that every file is there,
# validates the desktop entry, the metainfo and the manual page, then builds the Debian package
# and checks it as Debian does: lintian, hardening-check and the dynamic section.
# Usage: check_install.sh BUILD-DIR
set -euo pipefail
build=$1
id=io.github.mirel.mirel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A package names its maintainer. The suite signs its own package as itself on this machine,
# whoever runs it and whatever their DEBFULLNAME and DEBEMAIL say: under the reserved domain
# .invalid, which no mail can reach, so the address is plainly not a person's.
DEBFULLNAME="mirel test suite"
DEBEMAIL="mirel-tests@$(uname -n | tr -cd 'A-Za-z0-9.-').invalid"
export DEBFULLNAME DEBEMAIL

DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
# The manual page in English and in each language it is translated into.
manpages="usr/share/man/man1/mirel.1.gz
$(cd "$(dirname "$0")/../res/man" && for language in *; do echo "usr/share/man/$language/man1/mirel.1.gz"; done)"
files="usr/bin/mirel
$manpages
usr/share/applications/$id.desktop
usr/share/metainfo/$id.metainfo.xml
usr/share/icons/hicolor/16x16/apps/$id.png
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/doc/mirel/copyright"
for file in $files; do
    [ -f "$work/stage/$file" ] || { echo "not installed: $file"; exit 1; }
done

said=$(desktop-file-validate "$work/stage/usr/share/applications/$id.desktop" 2>&1) \
    && [ -z "$said" ] || { echo "desktop-file-validate: $said"; exit 1; }
said=$(appstreamcli validate --no-net --pedantic "$work/stage/usr/share/metainfo/$id.metainfo.xml" 2>&1) \
    || { echo "$said"; exit 1; }
# AppStream before 1.0 does not know the developer tag yet and says so, which is all it may say.
unknown_to_old_appstream='^I: [^ ]*: unknown-tag developer$'
case $(appstreamcli --version) in
*" 0."*) said=$(echo "$said" | grep -v "$unknown_to_old_appstream" || true) ;;
esac
if echo "$said" | grep -qE '^[EWIP]: '; then
    echo "$said"
    exit 1
fi

for page in $manpages; do
    said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$work/stage/$page" 2>&1 >/dev/null) \
        && [ -z "$said" ] || { echo "man --warnings on $page: $said"; exit 1; }
done

said=$(env -u DEBFULLNAME -u DEBEMAIL cpack -G DEB -B "$work/unsigned" --config "$build/CPackConfig.cmake" 2>&1) \
    && { echo "packaged without a maintainer"; exit 1; }
echo "$said" | tr -s ' \n' ' ' | grep -q "Set DEBFULLNAME to your name and DEBEMAIL to your e-mail address" \
    || { echo "does not say what to set: $said"; exit 1; }
cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$work"/package/*.deb)
listed=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in $files usr/share/doc/mirel/changelog.gz; do
    echo "$listed" | grep -qx "./$file" || { echo "not in the package: $file"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Section)" = math ] || { echo "section is not math"; exit 1; }
# The fixed-pitch face, Qt's own translations and a face with the Chinese characters.
recommends="fonts-liberation, qt6-translations-l10n, fonts-wqy-microhei"
[ "$(dpkg-deb -f "$deb" Recommends)" = "$recommends" ] || { echo "does not recommend $recommends"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 qt6-qpa-plugins libc6; do
    echo "$depends" | grep -q "$package" || { echo "does not depend on $package: $depends"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$DEBFULLNAME <$DEBEMAIL>" ] || { echo "maintainer is not DEBFULLNAME <DEBEMAIL>"; exit 1; }
description=$(dpkg-deb -f "$deb" Description)
if grep -q '^  ' <<<"$description"; then
    echo "apt would show part of the description as preformatted text:"
    echo "$description"
    exit 1
fi

# The version, the changelog's newest entry and the metainfo's newest release are one.
dpkg-deb -x "$deb" "$work/unpacked"
zcat "$work/unpacked/usr/share/doc/mirel/changelog.gz" >"$work/changelog"
version=$(dpkg-deb -f "$deb" Version)
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] \
    || { echo "the changelog's newest entry is not version $version"; exit 1; }
grep -m1 '<release ' "$work/unpacked/usr/share/metainfo/$id.metainfo.xml" | grep -q "version=\"$version\"" \
    || { echo "the metainfo's newest release is not version $version"; exit 1; }

said=$(lintian --fail-on error,warning "$deb" 2>&1) || { echo "lintian: $said"; exit 1; }
program=$work/unpacked/usr/bin/mirel
# The translations are inside the program: where it cannot open a window, it says so in German.
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG=de_DE.UTF-8 "$program" 2>&1 | head -n 1) || true
[ "$said" = "mirel konnte auf dem Desktop kein Fenster öffnen: Es ist keine Anzeige gesetzt (über SSH: ssh -X verwenden)." ] \
    || { echo "the packaged program does not speak German: $said"; exit 1; }
# Debian 12's compiler and dpkg-buildflags know no control-flow protection. Newer
# hardening-check looks for AArch64's branch protection on every architecture.
options=--nocfprotection
# Its --help ends with status 1 on Debian 12.
knows=$(hardening-check --help 2>&1 || true)
case $(dpkg --print-architecture):$knows in
arm64:*) ;;
*--nobranchprotection*) options="$options --nobranchprotection" ;;
esac
# shellcheck disable=SC2086 # one word per option
said=$(hardening-check $options "$program") || { echo "$said"; exit 1; }
dynamic=$(readelf -d "$program")
if grep -E 'RUNPATH|RPATH' <<<"$dynamic"; then
    echo "the installed program carries a library search path"
    exit 1
fi
echo "installed, validated and packaged: $(basename "$deb"); lintian and hardening-check pass"
