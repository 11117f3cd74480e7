#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up, first opening and closing of the real program under Xvfb and IceWM."""

import glob
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import DesktopTest, store_with, wait_until  # noqa: E402


class StartUp(DesktopTest):
    def taskbar_titles(self):
        """The titles of the windows the window manager lists on the taskbar."""
        return self.desktop.run(["wmctrl", "-l"])

    def test_first_start_opens_at_the_default_place_and_writes_it_back(self):
        program = self.start()
        self.assertTrue(wait_until(program.tray_icon, what="the tray icon"), "the program starts in the tray")
        self.assertFalse(program.viewable(), "without a window")
        self.assertNotIn("Typorama", self.taskbar_titles(), "and without a taskbar entry")
        program.open()
        self.assertIsNone(program.tray_icon(), "opening takes the icon out of the tray")
        self.assertEqual(program.state(), "Normal")
        self.assertEqual(program.geometry(), (30, 30, 242, 430))
        program.click_close_button()
        self.assertEqual(program.wait_exit(), 0)
        stored = program.stored()
        for line in ('"x"=dword:0000001e', '"y"=dword:0000001e', '"width"=dword:000000f2',
                     '"height"=dword:000001ae', '"RxTrayIcon_Active"=dword:00000000'):
            self.assertIn(line + "\n", stored)

    def test_a_stored_size_below_the_minimum_comes_up_at_the_minimum(self):
        program = self.start(store_with(x=100, y=60, width=100, height=100))
        program.open()
        self.assertEqual(program.geometry(), (100, 60, 242, 325))
        program.close_from_window_manager()
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual((program.stored_dword("width"), program.stored_dword("height")), (242, 325))
        self.assertEqual((program.stored_dword("x"), program.stored_dword("y")), (100, 60))

    def test_the_caption_moves_the_window_and_the_border_sizes_it_down_to_the_minimum(self):
        program = self.start()
        program.open()
        program.drag((100, 12), (200, 62), steps=50)
        # IceWM follows the pointer from a moment after it takes the move over; the motion of
        # that moment (a few steps of this quick drag) does not move the window.
        left, top, width, height = program.geometry()
        self.assertLessEqual(abs(left - 130) + abs(top - 80), 20)
        self.assertEqual((width, height), (242, 430))
        program.drag((240, 428), (40, 128))
        self.assertEqual(program.geometry(), (left, top, 242, 325), "never smaller than 242 x 325")
        program.drag((240, 323), (300, 423))
        self.assertEqual(program.geometry(), (left, top, 302, 425))
        program.click_close_button()
        program.wait_exit()
        self.assertEqual([program.stored_dword(name) for name in ("x", "y", "width", "height")],
                         [left, top, 302, 425])

    def test_a_maximised_window_stores_its_maximised_rectangle(self):
        program = self.start()
        program.open()
        program.click(100, 12, repeat=2)
        wait_until(lambda: program.geometry()[2] == 1024, what="the window to fill the screen's width")
        maximised = program.geometry()
        program.click_close_button()
        program.wait_exit()
        self.assertEqual(tuple(program.stored_dword(name) for name in ("x", "y", "width", "height")), maximised)

    def test_a_garbage_store_gives_a_normal_start_and_is_kept(self):
        program = self.start(b"\x00\x01 not a settings file \xff\xfe\n[broken\n")
        program.open()
        self.assertEqual(program.geometry(), (30, 30, 242, 430))
        program.click_close_button()
        self.assertEqual(program.wait_exit(), 0)
        copies = glob.glob(program.store + ".bad-*")
        self.assertEqual(len(copies), 1)
        with open(copies[0], "rb") as copy:
            self.assertTrue(copy.read().startswith(b"\x00\x01 not a settings file"))
        self.assertEqual(program.stored_dword("width"), 242)


if __name__ == "__main__":
    unittest.main(verbosity=2)
