#!/usr/bin/python3
"""Every way out of the real program writes the window's place and size."""

import os
import signal
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import DesktopTest, store_with  # noqa: E402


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

    def test_a_store_that_cannot_be_written_does_not_keep_the_program_running(self):
        program = self.start()
        program.open()
        folder = os.path.dirname(program.store)
        os.remove(program.store)
        os.rmdir(folder)
        with open(folder, "w") as blocker:  # a file where the settings folder should be
            blocker.write("x")
        program.send_signal(signal.SIGTERM)
        # The error box waits for the user; Enter dismisses it and the program ends.
        self.desktop.run(["xdotool", "sleep", "1", "key", "Return"])
        self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
