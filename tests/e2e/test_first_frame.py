#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window's first painted frame holds the list's rows, at its first opening from the tray and
at a later one, over a collection of thousands of families, whose rows the list lays out in many
batches: the screen is watched through the X server's DAMAGE extension, and at the first change
that reaches the list the server is held still while the list's pixels are read."""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from Xlib import X, display
from Xlib.ext import damage

sys.path.insert(0, os.path.dirname(__file__))
from harness import DesktopTest, wait_until  # noqa: E402

# The list's inside, in window coordinates, below the filter field, above the page tabs and left of
# the scroll bar.
LIST_AREA = (16, 60, 190, 300)
# The caption buttons from the right: close, a 2-pixel gap, maximise, then minimise.
MINIMIZE_BUTTON = (242 - 4 - 2 - 16 - 2 - 16 - 16 + 8, 4 + 2 + 7)
# A row's name holds a few hundred dark pixels; an empty list has none.
TEXT_PIXELS = 300


class ScreenWatch:
    """The screen's changes, from the DAMAGE events of the root window, on a connection of its own."""

    def __init__(self, desktop):
        self.x = display.Display(desktop.display)
        self.x.damage_query_version()
        self.root = self.x.screen().root
        self.root.damage_create(damage.DamageReportRawRectangles)
        self.x.sync()
        self.notify = self.x.extension_event.DamageNotify

    def close(self):
        self.x.close()

    def forget(self):
        """Drops the changes seen so far."""
        self.x.sync()
        while self.x.pending_events():
            self.x.next_event()

    def changes(self, timeout):
        """The changed rectangles (x, y, width, height) as they come, for at most timeout seconds."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.x.pending_events():
                select.select([self.x.fileno()], [], [], 0.05)
            while self.x.pending_events():
                event = self.x.next_event()
                if event.type == self.notify:
                    yield event.area.x, event.area.y, event.area.width, event.area.height

    def area_on_screen(self, window, area):
        """Where area of the window (in its coordinates) is on the screen, or None while the window
        is not shown."""
        native = self.x.create_resource_object("window", int(window))
        if native.get_attributes().map_state != X.IsViewable:
            return None
        origin = native.translate_coords(self.root, 0, 0)
        return -origin.x + area[0], -origin.y + area[1], area[2], area[3]

    def double_click(self, x, y):
        """A double click at (x, y) on the screen, sent through XTest; returns when the server has it."""
        self.x.xtest_fake_input(X.MotionNotify, x=x, y=y)
        for _ in range(2):
            self.x.xtest_fake_input(X.ButtonPress, 1)
            self.x.xtest_fake_input(X.ButtonRelease, 1)
        self.x.sync()

    def pixels(self, window, area):
        """The pixels of the window's area as they are, bytes of 32-bit BGRX."""
        return self.root.get_image(*self.area_on_screen(window, area), X.ZPixmap, 0xFFFFFFFF).data

    def first_frame(self, window, area, timeout=15):
        """The pixels of the window's area as the first change that reaches it left them, and when
        that change came (time.monotonic()): the server is held still from that change until they
        are read, so that no later painting comes in between."""
        for change in self.changes(timeout):
            seen = time.monotonic()
            self.x.grab_server()
            try:
                place = self.area_on_screen(window, area)
                if place and overlaps(change, place):
                    return self.root.get_image(*place, X.ZPixmap, 0xFFFFFFFF).data, seen
            finally:
                self.x.ungrab_server()
                self.x.sync()
        raise TimeoutError("the window's area did not change")


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def dark_pixels(pixels):
    """How many pixels are darker than mid-grey: the text drawn on the list's light background."""
    return sum(1 for i in range(0, len(pixels), 4) if pixels[i] + pixels[i + 1] + pixels[i + 2] < 3 * 128)


# Enough families that the list's batches of rows outlast the window's mapping; copies of a small
# fixture font, so that they take a few megabytes.
FAMILIES = 2000
MAKE_COLLECTION = os.path.join(os.path.dirname(__file__), "..", "..", "bench", "make_collection.py")


class FirstFrame(DesktopTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.collection = tempfile.mkdtemp(prefix="tpr-collection-")
        font = os.path.join(os.environ["TPR_FIXTURES"], "fonts", "TprHalfLower.ttf")
        subprocess.run(["/usr/bin/python3", MAKE_COLLECTION, font, cls.collection, str(FAMILIES)], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.collection, ignore_errors=True)
        super().tearDownClass()

    def setUp(self):
        self.watch = ScreenWatch(self.desktop)
        self.addCleanup(self.watch.close)

    def first_list_frame(self, program):
        """Opens the window from the tray and gives the dark pixels of the list in its first frame."""
        wait_until(program.tray_icon, what="the tray icon")
        time.sleep(0.5)  # the screen still, so that the first change seen is the window's
        self.watch.forget()
        # At once, as a quick hand does: xdotool's double click lets the program handle the
        # first click, and the pointer's coming, before the second comes.
        left, top, width, height = program.tray_icon()
        self.watch.double_click(left + width // 2, top + height // 2)
        return dark_pixels(self.watch.first_frame(program.window, LIST_AREA)[0])

    def test_the_first_frame_of_every_opening_shows_the_rows(self):
        program = self.start(FONTCONFIG_FILE=os.path.join(self.collection, "fonts.conf"))
        self.assertGreater(self.first_list_frame(program), TEXT_PIXELS, "the first opening's first frame")
        wait_until(program.viewable, what="the window to show")
        time.sleep(0.5)
        program.click(*MINIMIZE_BUTTON)
        wait_until(lambda: not program.viewable(), what="the window to go into the tray")
        self.assertGreater(self.first_list_frame(program), TEXT_PIXELS, "a later opening's first frame")


if __name__ == "__main__":
    unittest.main()
