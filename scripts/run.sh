#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts Typorama on the X display, or explains how to see it without one.
program="$1"
if [ -z "${DISPLAY:-}" ]; then
    echo "There is no X display (DISPLAY is not set), so Typorama cannot show its window here."
    echo "To run it in a virtual display and save pictures of its window, use:  make screenshots"
    exit 1
fi
echo "Typorama starts in the system tray: double-click its icon to open the window."
exec "$program"
