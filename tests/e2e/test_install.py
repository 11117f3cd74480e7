#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Installing a font with fontview's Install button while Typorama runs: the family comes into
Typorama's list."""

import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import DesktopTest, wait_until  # noqa: E402

# The list's first row, below the filter field, in window coordinates (fixture fonts, 242 x 430).
FIRST_ROW = (60, 60)
SPARE = os.path.join(os.environ["TPR_FIXTURES"], "spare", "TprSpare.ttf")


class Install(DesktopTest):
    def setUp(self):
        # The fixture fonts and, as on a desktop, the user's fonts folder in XDG_DATA_HOME.
        self.conf = tempfile.NamedTemporaryFile("w", prefix="tpr-fonts-", suffix=".conf", delete=False)
        self.addCleanup(os.unlink, self.conf.name)
        cache = tempfile.mkdtemp(prefix="tpr-fontcache-")
        self.addCleanup(subprocess.run, ["rm", "-rf", cache])
        fixtures = os.path.join(os.environ["TPR_FIXTURES"], "fonts.conf")
        self.conf.write(f'<?xml version="1.0"?>\n<fontconfig>\n  <cachedir>{cache}</cachedir>\n'
                        f'  <include>{fixtures}</include>\n  <dir prefix="xdg">fonts</dir>\n</fontconfig>\n')
        self.conf.close()

    def selected_after_typing(self, program, letters):
        """The family the list selects for the letters typed into it, by its Copy Name."""
        program.click(*FIRST_ROW)
        time.sleep(1.0)  # a pause starts a new search
        self.desktop.run(["xdotool", "type", "--window", program.window, letters])
        program.key("ctrl+c")
        return program.clipboard().strip()

    def test_the_install_button_brings_the_family_into_the_running_list(self):
        program = self.start(FONTCONFIG_FILE=self.conf.name)
        program.open()
        self.assertNotEqual(self.selected_after_typing(program, "tpr sp"), "Tpr Spare")

        fontview = os.path.join(os.path.dirname(os.environ["TYPORAMA"]), "fontview")
        viewer = subprocess.Popen([fontview, SPARE], env=program.env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        self.addCleanup(viewer.kill)
        window = wait_until(lambda: self.desktop.run(["xdotool", "search", "--onlyvisible", "--name",
                                                      "Font Viewer$"], check=False).split(),
                            what="fontview's window")[0]
        time.sleep(0.5)
        self.desktop.run(["xdotool", "windowactivate", "--sync", window, "key", "alt+i"])
        installed = os.path.join(program.folder, "data", "fonts", "TprSpare.ttf")
        wait_until(lambda: os.path.exists(installed), what="the installed copy")
        self.desktop.screenshot(os.path.join(tempfile.gettempdir(), "tpr-install-e2e.png"))

        self.desktop.run(["wmctrl", "-i", "-a", program.window])
        wait_until(lambda: self.selected_after_typing(program, "tpr sp") == "Tpr Spare",
                   what="Tpr Spare in the list")
        with open(installed, "rb") as copy, open(SPARE, "rb") as original:
            self.assertEqual(copy.read(), original.read())


if __name__ == "__main__":
    unittest.main()
