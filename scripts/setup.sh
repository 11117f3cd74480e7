#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, running and testing Typorama need, when missing.
set -eu

PACKAGES="cmake make g++ pkg-config clang clang-tidy clang-format
qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libqt6svg6
qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n locales
libfontconfig-dev libfreetype-dev libharfbuzz-dev libfribidi-dev fontconfig libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev libgtest-dev
python3 python3-fonttools python3-xlib fonts-dejavu-core libharfbuzz-bin poppler-utils
xvfb xauth icewm xdotool wmctrl xclip x11-utils imagemagick
dbus-daemon python3-dbus python3-gi gir1.2-glib-2.0 xdg-utils qt6ct
librsvg2-bin desktop-file-utils appstream dpkg-dev file lintian man-db groff-base"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
# The tests run the programs in German too: the de_DE.UTF-8 locale, generated where missing.
locale_missing=""
locale -a 2>/dev/null | grep -qix 'de_DE.utf8' || locale_missing="de_DE.UTF-8"
[ -z "$missing" ] && [ -z "$locale_missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    run_as_root=""
elif command -v sudo >/dev/null 2>&1; then
    run_as_root="sudo"
else
    echo "Missing, and neither root nor sudo is at hand to install them:$missing $locale_missing" >&2
    exit 1
fi
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    $run_as_root apt-get update -qq
    # shellcheck disable=SC2086
    $run_as_root apt-get install -y -qq --no-install-recommends $missing
fi
if [ -n "$locale_missing" ]; then
    echo "Generating the locale $locale_missing"
    $run_as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    $run_as_root locale-gen
fi
