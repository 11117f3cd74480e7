#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window roller of the real program under IceWM: the caption's button rolls the window up to
its caption and down again."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import DesktopTest, wait_until  # noqa: E402

# SM_CYCAPTION + SM_CYFRAME + 3: what stays of a rolled-up window.
ROLLED_HEIGHT = 26


class WindowRoller(DesktopTest):
    def roller_button(self, program):
        """The middle of the roller's button, in window coordinates: left of the minimise button."""
        _, _, width, _ = program.geometry()
        return (width - 64, 13)

    def lit_pixels(self, area):
        """How many pixels of area (left, top, width, height) on the screen are not the black of the
        empty desktop."""
        return self.desktop.count_pixels(area, 1)

    def wait_lit(self, area, enough, what):
        """Waits until the lit pixels of area pass enough (a test of their count): a busy machine
        paints late."""
        wait_until(lambda: enough(self.lit_pixels(area)), what=what)

    def below_rolled(self, program):
        left, top, width, height = program.geometry()
        return (left, top + ROLLED_HEIGHT, width, height - ROLLED_HEIGHT)

    def test_the_button_rolls_the_window_up_and_down(self):
        program = self.start()
        program.open()
        geometry = program.geometry()
        self.wait_lit(self.below_rolled(program), lambda lit: lit > 1000, "the whole window to show")

        program.click(*self.roller_button(program))
        self.wait_lit(self.below_rolled(program), lambda lit: lit == 0, "only the caption to show")
        self.assertEqual(program.geometry(), geometry, "the window keeps its size and place")
        left, top, width, _ = geometry
        self.assertGreater(self.lit_pixels((left, top, width, ROLLED_HEIGHT)), width * 10)

        # Where the list was, a right click reaches no window of the program: no menu opens.
        before = self.desktop.shown_windows()
        program.click(60, 100, button=3)
        time.sleep(0.7)  # a fixed wait: no menu of the program may open in that time
        shown = self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid)],
                                 check=False).split()
        self.assertEqual([window for window in shown if window != program.window], [])
        # The desktop's own menu, which the click opened, closed again.
        wait_until(lambda: self.desktop.shown_windows() - before, what="the desktop's menu")
        self.desktop.run(["xdotool", "key", "Escape"])
        wait_until(lambda: not self.desktop.shown_windows() - before, what="the desktop's menu to close")

        program.click(*self.roller_button(program))
        self.wait_lit(self.below_rolled(program), lambda lit: lit > 1000, "the window to roll down again")

    def test_a_double_click_on_the_button_does_not_maximise(self):
        program = self.start()
        program.open()
        geometry = program.geometry()
        self.wait_lit(self.below_rolled(program), lambda lit: lit > 1000, "the whole window to show")
        program.click(*self.roller_button(program), repeat=2)
        time.sleep(0.7)  # a fixed wait: the window must not move nor stay rolled up in that time
        self.assertEqual(program.geometry(), geometry)
        # Each click of the two rolled the window, up and down again.
        self.wait_lit(self.below_rolled(program), lambda lit: lit > 1000, "the window to roll down again")
        program.click_close_button()
        self.assertEqual(program.wait_exit(), 0)
        self.assertIn('"WinRoller_Roller"="False"', program.stored())


if __name__ == "__main__":
    unittest.main(verbosity=2)
