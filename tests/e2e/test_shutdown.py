#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every way out of the real program writes the window's place and size."""

import os
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import HEADER, Desktop, DesktopTest, Typorama, store_with, wait_until  # noqa: E402


class ShutDown(DesktopTest):
    def start(self):
        return super().start(store_with(x=70, y=40, width=260, height=400))

    def assert_direct_values_written(self, program):
        self.assertEqual([program.stored_dword(name) for name in ("x", "y", "width", "height")], [70, 40, 260, 400])
        self.assertEqual(program.stored_dword("RxTrayIcon_Active"), 0)

    def test_quit_signals_take_the_orderly_way_out(self):
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=signal.Signals(number).name):
                program = self.start()
                program.open()
                os.remove(program.store)
                program.send_signal(number)
                self.assertEqual(program.wait_exit(), 0)
                self.assert_direct_values_written(program)

    def test_closing_through_the_window_manager(self):
        program = self.start()
        program.open()
        program.close_from_window_manager()
        self.assertEqual(program.wait_exit(), 0)
        self.assert_direct_values_written(program)

    def block_the_store(self, program):
        folder = os.path.dirname(program.store)
        os.remove(program.store)
        os.rmdir(folder)
        with open(folder, "w") as blocker:  # a file where the settings folder should be
            blocker.write("x")

    def log(self, program):
        with open(os.path.join(program.folder, "typorama.log")) as log:
            return log.read()

    def test_a_store_that_cannot_be_written_does_not_keep_a_quit_signal_waiting(self):
        program = self.start()
        program.open()
        self.block_the_store(program)
        program.send_signal(signal.SIGTERM)
        self.assertEqual(program.wait_exit(timeout=10), 0, "no box waits for an answer")
        self.assertIn("Not a directory", self.log(program), "the failure is told on standard error")

    def test_a_quit_signal_closes_the_error_box_of_an_exit(self):
        program = self.start()
        program.open()
        self.block_the_store(program)
        program.click_close_button()
        time.sleep(1)  # a fixed wait: with the error box of the close query up, the program must not end
        self.assertIsNone(program.process.poll())
        program.send_signal(signal.SIGTERM)
        self.assertEqual(program.wait_exit(timeout=10), 0)

    def test_the_error_box_stands_above_the_window_kept_on_top(self):
        program = self.start()
        program.open()
        self.block_the_store(program)
        program.click_close_button()
        box, _ = wait_until(program.boxes, what="the error box of the close query")[0]
        time.sleep(1)  # a fixed wait: the main window must not come over the box in that time
        stack = self.desktop.stacking()
        self.assertGreater(stack.index(int(box)), stack.index(int(program.window)))

    def test_a_quit_signal_during_the_start_up_error_box_ends_in_order(self):
        shell_folders = (b"[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                         b"Shell Folders]\n\"Fonts\"=dword:00000001\n\n")
        program = super().start(HEADER + shell_folders)
        wait_until(program.boxes, what="the box that tells of the damaged value")
        program.send_signal(signal.SIGTERM)
        self.assertEqual(program.wait_exit(timeout=10), 0)
        self.assertEqual(program.stored_dword("x"), 30, "the direct values are written")


class ErrorBoxWithoutWindowManager(unittest.TestCase):
    def test_the_error_box_stays_above_the_window_kept_on_top(self):
        desktop = Desktop(window_manager=False)
        self.addCleanup(desktop.close)
        program = Typorama(desktop, store_with(x=70, y=40, width=260, height=400))
        self.addCleanup(program.close)
        wait_until(program.viewable, what="the window, shown with nobody to iconify it")
        ShutDown.block_the_store(self, program)
        program.click_close_button()
        box, _ = wait_until(program.boxes, what="the error box of the close query")[0]
        # A fixed wait: the window kept on top raises itself every second, and must not come over
        # the box.
        time.sleep(2.5)
        stack = desktop.root_stacking()
        self.assertGreater(stack.index(int(box)), stack.index(int(program.window)))


class XServerGone(unittest.TestCase):
    def test_the_window_writes_its_values_when_the_x_server_goes(self):
        desktop = Desktop()
        try:
            program = Typorama(desktop, store_with(x=70, y=40, width=260, height=400))
            try:
                program.open()
                xvfb = desktop.processes[0]
                xvfb.kill()
                xvfb.wait()
                program.wait_exit(timeout=10)
                self.assertEqual(program.stored_dword("RxTrayIcon_Active"), 0, "the direct values are written")
                self.assertIn('"Visible"="1"', program.stored(), "the stored states too")
            finally:
                program.close()
        finally:
            desktop.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
