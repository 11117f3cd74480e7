#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Life in the tray, and the way back to the window where there is no tray."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import Desktop, DesktopTest, Typorama, wait_until  # noqa: E402

# The caption buttons from the right: close, a 2-pixel gap, maximise, then minimise.
MINIMIZE_BUTTON = (242 - 4 - 2 - 16 - 2 - 16 - 16 + 8, 4 + 2 + 7)


class Tray(DesktopTest):
    def test_minimising_returns_to_the_tray_and_a_double_click_opens_again(self):
        program = self.start()
        program.open()
        program.click(*MINIMIZE_BUTTON)
        wait_until(lambda: not program.viewable(), what="the window to go")
        self.assertTrue(wait_until(program.tray_icon, what="the tray icon"))
        wait_until(lambda: "Typorama" not in self.desktop.run(["wmctrl", "-l"]), what="the taskbar entry to go")
        program.open()
        self.assertEqual(program.state(), "Normal")

    def test_a_single_click_does_nothing_and_a_right_click_shows_the_menu(self):
        program = self.start()
        program.click_tray_icon()
        time.sleep(1)  # a fixed wait: the window must not show in that time
        self.assertFalse(program.viewable())
        program.click_tray_icon(button=3)
        left, top, width, height = program.popup()
        self.assertGreater(height, 60, "Open, QuickView and Exit")
        self.desktop.run(["xdotool", "key", "Escape"])

    def test_exit_from_the_tray_writes_that_the_icon_was_active(self):
        program = self.start()
        program.click_tray_icon(button=3)
        left, top, width, height = program.popup()
        # Exit is the last item; the pause lets the menu see the pointer on it before the click.
        self.desktop.run(["xdotool", "mousemove", str(left + 30), str(top + height - 12), "sleep", "0.2", "click", "1"])
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(program.stored_dword("RxTrayIcon_Active"), 1)
        self.assertEqual(program.stored_dword("width"), 242)


class PanelRestart(unittest.TestCase):
    """A panel or window manager that restarts takes the tray away, and the icon comes back with it."""

    def test_the_icon_comes_back_with_the_tray(self):
        # A quick restart, and one slow enough for the program to see the display without a window
        # manager, when the window shows in the tray's place.
        for pause in (0.0, 2.5):
            with self.subTest(pause=pause):
                desktop = Desktop()
                try:
                    program = Typorama(desktop)
                    try:
                        wait_until(program.tray_icon, what="the tray icon")
                        desktop.stop_window_manager()
                        time.sleep(pause)  # how long the panel stays away, which the test tries at two
                        desktop.start_window_manager()
                        wait_until(program.tray_icon, timeout=5, what="the icon back in the tray")
                        wait_until(lambda: not program.viewable(), timeout=5, what="the window back in the tray")
                    finally:
                        program.close()
                finally:
                    desktop.close()


class NoTray(unittest.TestCase):
    def run_on(self, desktop, expected_state):
        try:
            program = Typorama(desktop)
            try:
                wait_until(lambda: program.state() == expected_state, what=f"the window {expected_state}")
                time.sleep(1.5)  # a fixed wait: no tray icon may come in that time
                self.assertIsNone(program.tray_icon())
                program.open()
                self.assertTrue(program.viewable())
            finally:
                program.close()
        finally:
            desktop.close()

    def test_without_a_tray_the_program_waits_in_the_taskbar(self):
        self.run_on(Desktop(tray=False), "Iconic")

    def test_without_a_window_manager_the_window_is_still_reachable(self):
        desktop = Desktop(window_manager=False)
        try:
            program = Typorama(desktop)
            try:
                wait_until(program.viewable, what="with nobody to iconify it, the window")
                time.sleep(1.5)  # a fixed wait: no tray icon may come in that time
                self.assertIsNone(program.tray_icon())
                desktop.start_window_manager()
                # A fixed wait: the program looks for a tray every second, and the window must not go
                # into the one that came.
                time.sleep(2.5)
                self.assertTrue(program.viewable(), "the window the user works in stays when a tray appears")
                self.assertEqual(program.state(), "Normal")
                self.assertIsNone(program.tray_icon())
            finally:
                program.close()
        finally:
            desktop.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
