#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Fonts page of the real program: the standard mode, the preset menu and custom text."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import DesktopTest, wait_until  # noqa: E402

# Places in the window (fixture fonts, 242 x 430): the radio button "a standard readable font"
# on the Options page, the Fonts tab, the sample text and the Change Text button.
STANDARD_FONT = (37, 66)
FONTS_TAB = (27, 389)
SAMPLE = (100, 330)
CHANGE_TEXT = (150, 372)
# Rows of the preset menu, from its top edge.
MENU_ROWS = {"Numbers": 76, "Custom Text": 122}


class FontsPage(DesktopTest):
    def sample_text(self, program):
        program.click(*SAMPLE)
        return program.copied("ctrl+a", "ctrl+c")

    def marked_pixels(self, area):
        """How many pixels in area (left, top, width, height) are darker than a menu's background;
        the check mark of a disabled item is light grey."""
        return self.desktop.count_pixels(area, 85, darker=True)

    def test_a_preset_then_typing_makes_the_text_custom(self):
        program = self.start()
        program.open()
        program.turn_page("ctrl+Tab", "ctrl+Tab")
        program.click(*STANDARD_FONT)
        program.click(*FONTS_TAB)
        self.assertIn('#\u00a4%&/()', self.sample_text(program), "Mixed Characters is the first sample")

        program.click(*CHANGE_TEXT)
        left, top, _, _ = program.popup()
        self.desktop.run(["xdotool", "mousemove", "--sync", str(left + 60), str(top + MENU_ROWS["Numbers"]), "click", "1"])
        wait_until(lambda: self.sample_text(program) == "1234567890", what="the Numbers preset's text")

        program.key("End")
        self.desktop.run(["xdotool", "type", "--window", program.window, "xy"])
        wait_until(lambda: self.sample_text(program) == "1234567890xy", what="the typed letters in the sample")

        program.click(*CHANGE_TEXT)
        left, top, width, height = program.popup()
        self.desktop.drawn((left, top, width, height), what="the menu drawn")
        marks = {row: self.marked_pixels((left + 6, top + y - 6, 16, 12)) for row, y in MENU_ROWS.items()}
        self.assertGreater(marks["Custom Text"], 4, "Custom Text carries the check mark")
        self.assertEqual(marks["Numbers"], 0, "Numbers does not")
        program.key("Escape")
        program.wait_closed_boxes()
        program.click_close_button()
        self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
