#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, running and testing Typorama need, when missing.
set -eu

PACKAGES="cmake make g++ pkg-config clang clang-tidy clang-format
qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libqt6svg6
libfontconfig-dev libfreetype-dev libharfbuzz-dev libfribidi-dev fontconfig libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev libgtest-dev
python3 python3-fonttools fonts-dejavu-core libharfbuzz-bin poppler-utils
xvfb xauth icewm xdotool wmctrl xclip x11-utils imagemagick
dbus-daemon python3-dbus python3-gi gir1.2-glib-2.0 xdg-utils qt6ct
librsvg2-bin desktop-file-utils appstream dpkg-dev file lintian man-db groff-base"

missing=""
for package in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    run_as_root=""
elif command -v sudo >/dev/null 2>&1; then
    run_as_root="sudo"
else
    echo "These packages are missing and neither root nor sudo is at hand to install them:$missing" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$run_as_root apt-get update -qq
# shellcheck disable=SC2086
$run_as_root apt-get install -y -qq --no-install-recommends $missing
