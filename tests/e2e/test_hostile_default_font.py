#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""A desktop whose default sans-serif font states absurd metrics (huge ascent and descent): the
program's window and tray menu keep a sane font of their own."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import DesktopTest, wait_until  # noqa: E402

# The fixture fonts' configuration, with the tall font preferred before its own choices.
CONF = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>{tall}</dir>
  <cachedir>{cache}</cachedir>
  {aliases}
  <include>{fixtures}/fonts.conf</include>
</fontconfig>
"""
DEFAULTS = ["sans-serif", "Sans Serif", "MS Sans Serif", "Arial", "Tahoma"]


class HostileDefaultFont(DesktopTest):
    def setUp(self):
        folder = tempfile.mkdtemp(prefix="tpr-hostile-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        fixtures = os.environ["TPR_FIXTURES"]
        tall = os.path.join(folder, "fonts")
        os.makedirs(tall)
        shutil.copy(os.path.join(fixtures, "spare", "TprTall.ttf"), tall)
        aliases = "\n  ".join(f'<alias binding="strong"><family>{name}</family><prefer><family>Tpr Tall</family>'
                              f'</prefer></alias>' for name in DEFAULTS)
        self.conf = os.path.join(folder, "fonts.conf")
        with open(self.conf, "w") as conf:
            conf.write(CONF.format(fixtures=fixtures, tall=tall, cache=os.path.join(folder, "cache"), aliases=aliases))

    def test_the_window_and_the_tray_menu_stay_readable(self):
        program = self.start(FONTCONFIG_FILE=self.conf)
        program.click_tray_icon(button=3)
        _, _, width, height = program.popup()
        self.assertLess(height, 200, "Open, QuickView and Exit, a line each")
        self.assertLess(width, 400)
        self.desktop.run(["xdotool", "key", "Escape"])
        program.open()
        left, top, width, height = program.geometry()
        # The caption draws white text on its blue, the list's rows and the tabs dark text on light
        # ground.
        for what, area, darker in (("caption", (left + 24, top + 4, 120, 16), False),
                                   ("rows", (left + 8, top + 40, 200, 200), True),
                                   ("tabs", (left + 4, top + height - 60, 200, 30), True)):
            with self.subTest(what):
                self.assertGreater(self.desktop.count_pixels(area, 50 if darker else 95, darker=darker), 30)


if __name__ == "__main__":
    unittest.main(verbosity=2)
