#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""One Typorama per user and display: a second start opens the first one's window and ends."""

import os
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import DesktopTest, wait_until  # noqa: E402


def connect(path):
    """A client of the socket at path, once the program has taken the ones before."""
    client = socket.socket(socket.AF_UNIX)
    client.settimeout(10)
    wait_until(lambda: client.connect_ex(path) == 0, what="the socket to take a connection")
    return client


class SingleInstance(DesktopTest):
    def start_again(self, first, **environment):
        """Starts the program once more as the first one was started, with environment's changes;
        its process."""
        again = subprocess.Popen([os.environ["TYPORAMA"]], env=dict(first.env, **environment),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: again.poll() is None and (again.kill(), again.wait()))
        return again

    def test_a_second_start_opens_the_first_window_and_ends(self):
        first = self.start()
        wait_until(first.tray_icon, what="the tray icon")
        self.assertFalse(first.viewable(), "the program starts in the tray")
        again = self.start_again(first)
        self.assertEqual(again.wait(timeout=10), 0, "it ends before it makes a window or a tray icon")
        wait_until(first.viewable, what="the first program's window to open")
        self.assertIsNone(first.process.poll())

    def test_every_name_of_the_display_reaches_the_first(self):
        first = self.start()
        wait_until(first.tray_icon, what="the tray icon")
        number = self.desktop.display.lstrip(":")
        for display in (f":{number}.0", f"unix:{number}"):
            with self.subTest(display=display):
                again = self.start_again(first, DISPLAY=display)
                self.assertEqual(again.wait(timeout=10), 0, "the same X server: handed over")
        wait_until(first.viewable, what="the first program's window to open")

    def test_other_settings_run_on_their_own(self):
        first = self.start()
        wait_until(first.tray_icon, what="the tray icon")
        other = self.start()  # a private settings folder of its own
        wait_until(other.tray_icon, what="the second program's tray icon")
        time.sleep(1)  # a fixed wait: the second program must not end, nor open the first, in that time
        self.assertIsNone(other.process.poll(), "a start with other settings runs")
        self.assertFalse(first.viewable(), "and leaves the first in the tray")

    def test_a_killed_program_leaves_nothing_in_the_way(self):
        first = self.start()
        wait_until(first.tray_icon, what="the tray icon")
        first.send_signal(signal.SIGKILL)
        first.wait_exit()
        second = self.start()
        wait_until(second.tray_icon, what="the new program's tray icon")
        time.sleep(1)  # a fixed wait: the new program must not end in that time
        self.assertIsNone(second.process.poll(), "the new start runs on its own")
        again = self.start_again(second)
        self.assertEqual(again.wait(timeout=5), 0, "and answers later starts in its turn")
        wait_until(second.viewable, what="its window to open")

    def test_clients_that_hold_on_or_say_too_much_are_cut_off(self):
        runtime = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, runtime)
        first = self.start(XDG_RUNTIME_DIR=runtime)
        wait_until(first.tray_icon, what="the tray icon")
        path = next(os.path.join(runtime, name) for name in os.listdir(runtime)
                    if stat.S_ISSOCK(os.lstat(os.path.join(runtime, name)).st_mode))
        descriptors = lambda: len(os.listdir(f"/proc/{first.process.pid}/fd"))  # noqa: E731
        before = descriptors()
        idle = []
        for _ in range(200):
            idle.append(connect(path))
        flood = connect(path)
        sent = 0
        with self.assertRaises(OSError, msg="a client that never ends its line is cut off"):
            while sent < 10 << 20:
                sent += flood.send(b"x" * 65536)
        wait_until(lambda: descriptors() <= before + 4, timeout=5, what="no more than a few clients held")
        self.assertLess(sent, 10 << 20)
        for client in idle:
            self.assertEqual(client.recv(16), b"", "an idle client is cut off in a few seconds")
            client.close()
        again = self.start_again(first)
        self.assertEqual(again.wait(timeout=10), 0, "a later start is still heard")
        wait_until(first.viewable, what="the first program's window to open")


if __name__ == "__main__":
    unittest.main(verbosity=2)
