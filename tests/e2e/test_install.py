#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Installing a font with fontview's Install button while Typorama runs: the family comes into
Typorama's list. A pipe in the fonts folder keeps neither the tray icon nor the fonts installed
after it away, nor the end; an install killed leaves no font."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import DesktopTest, settled, wait_until  # noqa: E402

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
        time.sleep(1.0)  # a fixed wait: the list's search must have forgotten the letters typed before
        self.desktop.run(["xdotool", "type", "--window", program.window, letters])
        return program.copied().strip()

    def test_the_install_button_brings_the_family_into_the_running_list(self):
        program = self.start(FONTCONFIG_FILE=self.conf.name)
        program.open()
        self.assertNotEqual(self.selected_after_typing(program, "tpr sp"), "Tpr Spare")

        fontview = os.path.join(os.path.dirname(os.environ["TYPORAMA"]), "fontview")
        viewer = subprocess.Popen([fontview, SPARE], env=program.env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        self.addCleanup(viewer.kill)
        window = settled(lambda: self.desktop.run(["xdotool", "search", "--onlyvisible", "--name", "Font Viewer$"],
                                                  check=False).split(), what="fontview's window")
        self.desktop.run(["xdotool", "windowactivate", "--sync", window, "key", "alt+i"])
        installed = os.path.join(program.folder, "data", "fonts", "TprSpare.ttf")
        wait_until(lambda: os.path.exists(installed), what="the installed copy")
        self.desktop.screenshot(os.path.join(tempfile.gettempdir(), "tpr-install-e2e.png"))

        self.desktop.run(["wmctrl", "-i", "-a", program.window])
        wait_until(lambda: self.selected_after_typing(program, "tpr sp") == "Tpr Spare",
                   what="Tpr Spare in the list")
        with open(installed, "rb") as copy, open(SPARE, "rb") as original:
            self.assertEqual(copy.read(), original.read())


    def fonts_folder(self, *pipes):
        """A folder for XDG_DATA_HOME whose fonts folder holds pipes at the paths given."""
        data = tempfile.mkdtemp(prefix="tpr-data-")
        self.addCleanup(shutil.rmtree, data, True)
        os.makedirs(os.path.join(data, "fonts"))
        for pipe in pipes:
            path = os.path.join(data, "fonts", pipe)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            os.mkfifo(path)
        return data

    def assert_follows_fonts_and_ends_at_once(self, program, data):
        """A font installed now comes into the list, and SIGTERM ends the program within 2 s with
        its settings written."""
        shutil.copy(SPARE, os.path.join(data, "fonts", "TprSpare.ttf"))
        program.open()
        wait_until(lambda: self.selected_after_typing(program, "tpr sp") == "Tpr Spare", timeout=20,
                   what="Tpr Spare in the list")
        if os.path.exists(program.store):
            os.remove(program.store)
        asked = time.monotonic()
        program.send_signal(signal.SIGTERM)
        self.assertEqual(program.wait_exit(timeout=10), 0)
        self.assertLess(time.monotonic() - asked, 2.0)
        self.assertIsNotNone(program.stored_dword("width"), "the settings were written first")

    def test_a_pipe_in_the_fonts_folder_at_start(self):
        data = self.fonts_folder("x.ttf", "deep/x.otf")
        started = time.monotonic()
        program = self.start(FONTCONFIG_FILE=self.conf.name, XDG_DATA_HOME=data)
        wait_until(program.tray_icon, timeout=10, what="the tray icon")
        self.assertLess(time.monotonic() - started, 10)
        self.assert_follows_fonts_and_ends_at_once(program, data)

    def test_a_pipe_put_in_the_fonts_folder_while_the_program_runs(self):
        data = self.fonts_folder()
        program = self.start(FONTCONFIG_FILE=self.conf.name, XDG_DATA_HOME=data)
        wait_until(program.tray_icon, timeout=10, what="the tray icon")
        os.mkfifo(os.path.join(data, "fonts", "x.ttf"))
        # A fixed wait: the folder's watch reads the fonts again, which shows nowhere, and the program
        # must not hang on the pipe meanwhile.
        time.sleep(1.0)
        self.assert_follows_fonts_and_ends_at_once(program, data)

    def test_an_install_killed_at_any_moment_leaves_no_font_but_a_whole_one(self):
        folder = tempfile.mkdtemp(prefix="tpr-big-")
        self.addCleanup(shutil.rmtree, folder, True)
        big = os.path.join(folder, "Big.ttf")
        with open(SPARE, "rb") as spare, open(big, "wb") as out:
            out.write(spare.read() + bytes(64 << 20))  # FreeType reads past what follows the tables
        with open(big, "rb") as whole:
            expected = whole.read()
        data = self.fonts_folder()
        fonts = os.path.join(data, "fonts")
        env = dict(self.desktop.env, XDG_DATA_HOME=data, FONTCONFIG_FILE=self.conf.name, QT_QPA_PLATFORM="xcb")
        fontview = os.path.join(os.path.dirname(os.environ["TYPORAMA"]), "fontview")
        for delay in (0.0, 0.01, 0.03, 0.06, 0.1, 0.2, 0.4):
            with self.subTest(delay=delay):
                viewer = subprocess.Popen([fontview, big], env=env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL)
                window = settled(lambda: self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid",
                                                           str(viewer.pid), "--name", "Font Viewer$"],
                                                          check=False).split(), what="fontview's window")
                self.desktop.run(["xdotool", "windowactivate", "--sync", window, "key", "alt+i"])
                time.sleep(delay)  # the moment of the kill, which the test tries at several
                viewer.kill()
                viewer.wait()
                for name in os.listdir(fonts):
                    if not name.startswith("."):  # fontconfig passes dot names over
                        with open(os.path.join(fonts, name), "rb") as copy:
                            self.assertTrue(copy.read() == expected, f"{name} is a font cut short")


if __name__ == "__main__":
    unittest.main()
