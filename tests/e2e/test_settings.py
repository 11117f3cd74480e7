#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The settings of the real program survive its end: what the user set in the window is in
user.reg after Exit, and the next run applies it and writes it back unchanged."""

import os
import re
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import DesktopTest, Typorama  # noqa: E402
from test_fonts_page import FONTS_TAB, SAMPLE, STANDARD_FONT  # noqa: E402

# Places in the window (fixture fonts, 242 x 430) on the Options page, and the bold button below
# the sample.
SELECTOR_SIZE = (178, 116)
SAMPLE_SIZE = (178, 175)
COLOUR = (188, 203)
HORIZONTAL_SCROLLBAR = (36, 231)
SHOW_ABOUT_TAB = (36, 361)
BOLD = (21, 367)

# The values the run below sets, as the store holds them.
EXPECTED = {
    "robStandard_Checked": "True",
    "robCustom_Checked": "False",
    "cmbSelectorSize_Text": "18",
    "cmbSampleSize_Text": "30",
    "colbtnSampletext_Color": str(0x00007F),
    "ckbSampleHorizScroll_Checked": "False",
    "ckbEnableAbout_Checked": "False",
    "tbbBold_Down": "True",
    "pitCustom_Checked": "True",
    "pitMixed_Checked": "False",
    "scbChar_Position": "68",
}
LINES = ["one", "  two", "three"]


def control_states(store):
    """The stored control states: the program key's string values, and the memo's lines."""
    key = re.search(r"^\[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama\]\n(.*?)\n\n", store, re.M | re.S)
    values = dict(re.findall(r'^"([^"]+)"="(.*)"$', key.group(1), re.M)) if key else {}
    lines = re.search(r"^\[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama\\\.memSample_Lines\]\n(.*?)(?:\n\n|\Z)",
                      store, re.M | re.S)
    values["lines"] = dict(re.findall(r'^"([^"]+)"="(.*)"$', lines.group(1), re.M)) if lines else None
    for placement in ("Visible",):
        values.pop(placement, None)
    return values


class Settings(DesktopTest):
    def set_everything(self, program):
        program.open()
        program.turn_page("ctrl+Tab", "ctrl+Tab")
        program.click(*STANDARD_FONT)
        for field, text in ((SELECTOR_SIZE, "18"), (SAMPLE_SIZE, "30")):
            program.click(*field)
            program.key("ctrl+a")
            self.desktop.run(["xdotool", "type", "--window", program.window, text])
        program.click(*COLOUR)
        left, top, width, height = program.popup()
        # The palette has four columns of five swatches and a row for the other colour: column 2,
        # row 2 is dark red.
        self.desktop.run(["xdotool", "mousemove", "--sync", str(left + width * 3 // 8), str(top + height * 3 // 12),
                          "click", "1"])
        program.wait_closed_boxes()
        program.click(*HORIZONTAL_SCROLLBAR)
        program.click(*SHOW_ABOUT_TAB)
        program.click(*FONTS_TAB)
        program.click(*SAMPLE)
        program.key("ctrl+a", "BackSpace")
        for i, line in enumerate(LINES):
            self.desktop.run(["xdotool", "type", "--window", program.window, line])
            if i < len(LINES) - 1:
                program.key("Return")
        program.click(*BOLD)
        program.key("ctrl+Tab", "alt+c", "Right", "Right", "Right")

    def test_what_the_user_set_comes_back_at_the_next_run(self):
        program = self.start()
        self.set_everything(program)
        program.click_close_button()
        self.assertEqual(program.wait_exit(), 0)
        first = program.stored()
        states = control_states(first)
        for name, text in EXPECTED.items():
            self.assertEqual(states.get(name), text, name)
        self.assertEqual(states["lines"], {"Count": "3", "Item0": "one", "Item1": "  two", "Item2": "three"})

        again = Typorama(self.desktop, store_text=first.encode())
        try:
            again.open()
            again.click_close_button()
            self.assertEqual(again.wait_exit(), 0)
            self.assertEqual(control_states(again.stored()), states, "applied at the first show, written back as is")
        finally:
            again.close()

    def test_a_quit_signal_writes_the_settings_as_exit_does(self):
        program = self.start()
        program.open()
        shown = program.drawn()
        program.key("ctrl+Tab", "alt+c", "End")
        program.drawn(shown)  # the signal, which comes by another way than the keys, after them
        program.send_signal(signal.SIGTERM)
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(control_states(program.stored()).get("scbChar_Position"), "255")


if __name__ == "__main__":
    unittest.main(verbosity=2)
