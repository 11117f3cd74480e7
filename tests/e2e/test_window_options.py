#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window options of the real program under a real window manager: "Show window on Top"
keeps the window above a window of another program, the window menu moves the window with the
keyboard, and the help button opens the help window; without a window manager the window
maximises itself."""

import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import Desktop, DesktopTest, Typorama, wait_until  # noqa: E402

SHOW_ON_TOP = (36, 286)


class WindowOptions(DesktopTest):
    def window_at(self, x, y):
        """The program window that shows at (x, y) on the screen."""
        self.desktop.run(["xdotool", "mousemove", str(x), str(y)])

        def arrived():
            where = dict(line.split("=") for line in
                         self.desktop.run(["xdotool", "getmouselocation", "--shell"]).split())
            return (int(where["X"]), int(where["Y"])) == (x, y) and int(where["WINDOW"])
        return wait_until(arrived, what="the pointer at its place")

    def click_at(self, x, y):
        # The pause lets the window under the pointer see it come before the click.
        self.desktop.run(["xdotool", "mousemove", str(x), str(y), "sleep", "0.1", "click", "1"])

    def test_show_window_on_top_keeps_another_program_below(self):
        program = self.start()
        program.open()
        self.assertIn("_NET_WM_STATE_ABOVE", self.desktop.run(["xprop", "-id", program.window, "_NET_WM_STATE"]))
        left, top, width, _ = program.geometry()
        outside = (left + width + 60, top + 150)
        overlap = (left + width - 60, top + 150)
        bare = self.window_at(*outside)  # what shows there before the other window comes
        # Another program's window over the right half of Typorama's place and beyond it, clicked
        # where Typorama does not cover it.
        other = subprocess.Popen(["xmessage", "-geometry", f"300x300+{left + 100}+{top + 20}",
                                  "A window of another program"],
                                 env=self.desktop.env, stderr=subprocess.DEVNULL)
        self.addCleanup(other.kill)
        wait_until(lambda: self.desktop.run(["xdotool", "search", "--onlyvisible", "--class", "xmessage"],
                                            check=False).split(), what="the other program's window")
        wait_until(lambda: self.window_at(*outside) != bare, what="the other window in its place")
        self.click_at(*outside)
        time.sleep(0.7)  # a fixed wait: the clicked window must not come over Typorama in that time
        self.assertEqual(self.window_at(*overlap), int(program.window), "Typorama stays above the clicked window")

        program.open()
        program.turn_page("ctrl+Tab", "ctrl+Tab")
        program.click(*SHOW_ON_TOP)
        wait_until(lambda: "_NET_WM_STATE_ABOVE" not in self.desktop.run(["xprop", "-id", program.window,
                                                                          "_NET_WM_STATE"], check=False),
                   what="the window manager to take the window from the top")
        self.click_at(*outside)
        wait_until(lambda: self.window_at(*overlap) != int(program.window), timeout=5,
                   what="unchecked, the clicked window to cover it")
        program.click_close_button()
        self.assertEqual(program.wait_exit(), 0)

    def test_the_window_menu_moves_the_window_with_the_keyboard(self):
        program = self.start()
        program.open()
        left, top, width, height = program.geometry()
        shown = self.desktop.shown_windows()
        program.key("alt+space")
        wait_until(lambda: self.desktop.shown_windows() - shown, what="the window menu")
        self.desktop.run(["xdotool", "key", "m"])
        wait_until(lambda: self.desktop.run(["xdotool", "search", "--onlyvisible", "--name", "^IceStatus$"],
                                            check=False), what="the window manager's move, which shows where it goes")
        self.desktop.run(["xdotool", "key", "Right", "key", "Right", "key", "Right", "key", "Down", "key", "Return"])
        wait_until(lambda: program.geometry()[0] > left and program.geometry()[1] > top, timeout=5,
                   what="the window moved right and down")
        program.click_close_button()
        self.assertEqual(program.wait_exit(), 0)

    def test_the_help_button_opens_the_help_window(self):
        program = self.start()
        program.open()
        program.key("ctrl+Tab", "ctrl+Tab", "ctrl+Tab", "alt+h")
        help_window = wait_until(lambda: self.desktop.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Typorama Help$"], check=False).split(),
            what="the help window")
        self.assertEqual(len(help_window), 1)
        program.click_close_button()
        self.assertEqual(program.wait_exit(), 0)


class WithoutWindowManager(unittest.TestCase):
    """On a bare X server, nobody acts on the window's maximised state: the window does it itself."""

    def test_the_maximise_button_maximises_and_restores(self):
        desktop = Desktop(window_manager=False)
        self.addCleanup(desktop.close)
        program = Typorama(desktop)
        self.addCleanup(program.close)
        wait_until(program.viewable, what="the window, shown with nobody to iconify it")
        normal = program.placed()
        maximize_button = (normal[2] - 4 - 2 - 16 - 2 - 8, 4 + 2 + 7)
        program.click(*maximize_button)
        wait_until(lambda: program.geometry() == (0, 0, 1024, 768), timeout=5, what="the window to fill the screen")
        program.click(1024 - 4 - 2 - 16 - 2 - 8, 4 + 2 + 7)
        wait_until(lambda: program.geometry() == normal, timeout=5, what="the window back where it was")


if __name__ == "__main__":
    unittest.main(verbosity=2)
