#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Viewing and printing a font from the real program's list with the real fontview."""

import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import Desktop, DesktopTest, settled, wait_until  # noqa: E402


# The list's first row, below the filter field, in window coordinates (fixture fonts, 242 x 430).
FIRST_ROW = (60, 60)


class FontViewer(DesktopTest):
    def setUp(self):
        self.documents = tempfile.mkdtemp(prefix="tpr-documents-")
        self.addCleanup(shutil.rmtree, self.documents, ignore_errors=True)
        self.addCleanup(self.close_viewers)

    def viewer_processes(self):
        """The running fontview processes of this display, each as its process id and argument
        list: other tests run viewers of their own on other displays at the same time."""
        found = []
        for pid in subprocess.run(["pgrep", "-x", "fontview"], capture_output=True, text=True).stdout.split():
            try:
                with open(f"/proc/{pid}/environ", "rb") as environ:
                    if f"DISPLAY={self.desktop.display}".encode() not in environ.read().split(b"\0"):
                        continue
                with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                    found.append((int(pid), [word.decode() for word in cmdline.read().split(b"\0")[1:-1]]))
            except OSError:
                pass  # ended meanwhile
        return found

    def viewers(self):
        """The running fontview processes of this display, each as its argument list."""
        return [arguments for _, arguments in self.viewer_processes()]

    def close_viewers(self):
        for pid, _ in self.viewer_processes():
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass  # ended meanwhile

    def viewer_windows(self):
        return self.desktop.run(["xdotool", "search", "--onlyvisible", "--name", "Font Viewer$"], check=False).split()

    def start_opened(self, **environment):
        program = self.start(XDG_DOCUMENTS_DIR=self.documents, **environment)
        program.open()
        return program

    def written_sheets(self):
        """The PDF files in the documents folder that the viewer has finished writing."""
        finished = []
        for sheet in sorted(glob.glob(os.path.join(self.documents, "*.pdf"))):
            with open(sheet, "rb") as pdf:
                if pdf.read().rstrip().endswith(b"%%EOF"):
                    finished.append(sheet)
        return finished

    def choose_print_font(self, program):
        """Clicks "Print font", the second of the menu's four items: the menu opens under the
        pointer, whose hover would make keys start from the first item or not, by chance."""
        left, top, _, height = program.popup()
        # The pause lets the menu see the pointer on the item before the click.
        self.desktop.run(["xdotool", "mousemove", "--sync", str(left + 40), str(top + height * 3 // 8), "sleep", "0.2",
                          "click", "1"])

    def type_in(self, window, key):
        """Types the key into the window, which the window manager makes the active one."""
        self.desktop.run(["xdotool", "windowactivate", "--sync", window, "key", key])

    def print_from_menu(self, program):
        # An earlier viewer may stand over the list; the user brings the window forward first.
        self.desktop.run(["wmctrl", "-i", "-a", program.window])
        wait_until(lambda: self.desktop.active_window() == int(program.window, 0), what="the window to be active")
        program.click(*FIRST_ROW, button=3)
        self.choose_print_font(program)

    def test_a_double_click_shows_the_font_in_fontview(self):
        program = self.start_opened()
        program.click(*FIRST_ROW, repeat=2)
        windows = wait_until(self.viewer_windows, what="fontview's window")
        [arguments] = self.viewers()
        path = arguments[-1]
        self.assertTrue(arguments[0].startswith("--face="), arguments)
        self.assertTrue(path.startswith(os.path.join(os.environ["TPR_FIXTURES"], "fonts") + "/"), path)
        title = self.desktop.run(["xdotool", "getwindowname", windows[0]]).strip()
        self.assertTrue(title.endswith(" - Font Viewer") and len(title) > len(" - Font Viewer"), title)
        self.desktop.screenshot(os.path.join(tempfile.gettempdir(), "tpr-fontview-e2e.png"))

    def test_printing_twice_writes_two_sheets(self):
        program = self.start_opened()
        self.print_from_menu(program)
        wait_until(lambda: len(self.written_sheets()) == 1, what="the first sheet")
        self.print_from_menu(program)
        sheets = wait_until(lambda: len(self.written_sheets()) == 2 and self.written_sheets(), what="the second sheet")
        self.assertEqual(len(self.viewers()), 2, "each print has its own viewer")
        for sheet in sheets:
            with open(sheet, "rb") as pdf:
                self.assertEqual(pdf.read(5), b"%PDF-")
        self.assertTrue(program.viewable(), "the main window stays")

    def test_a_missing_viewer_is_error_two(self):
        folder = tempfile.mkdtemp(prefix="tpr-alone-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        alone = os.path.join(folder, "typorama")
        shutil.copy(os.environ["TYPORAMA"], alone)
        program = self.start_opened(executable=alone, PATH="/usr/bin:/bin")
        program.click(*FIRST_ROW, repeat=2)
        box = settled(lambda: self.desktop.run(["xdotool", "search", "--onlyvisible", "--name", "^Error$"],
                                               check=False).split(), "the error box")
        # The box's text, "No such file or directory (Error: 2)", cannot be read from outside; the
        # widget tests read it.
        self.desktop.screenshot(os.path.join(tempfile.gettempdir(), "tpr-viewer-missing-e2e.png"))
        self.type_in(box, "Return")
        wait_until(lambda: not self.desktop.run(["xdotool", "search", "--onlyvisible", "--name", "^Error$"],
                                                check=False).strip(), what="the box to close")
        self.assertEqual(self.viewers(), [])
        self.assertTrue(program.viewable(), "the main window stays")

    def test_the_viewers_window_stands_above_the_main_window(self):
        """The main window stays on top of others (as it does by default), and the viewer's window,
        with what it tells, stands above it."""
        program = self.start_opened()
        for gesture in ("view", "print"):
            with self.subTest(gesture=gesture):
                self.close_viewers()
                wait_until(lambda: not self.viewer_windows(), what="no viewer")
                if gesture == "view":
                    program.click(*FIRST_ROW, repeat=2)
                else:
                    self.print_from_menu(program)
                    wait_until(self.written_sheets, what="the sheet")
                [viewer] = wait_until(self.viewer_windows, what="the viewer's window")
                # A fixed wait: Typorama brings its own window to the top again, and must not bring
                # it over the viewer's.
                time.sleep(1)
                stack = self.desktop.stacking()
                self.assertGreater(stack.index(int(viewer)), stack.index(int(program.window)))
                self.assertTrue(program.viewable(), "the main window stays")


class FontViewerWithoutWindowManager(FontViewer):
    """The same on a bare X server, where the viewer's window is found among the root window's
    children."""

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(window_manager=False)

    def test_the_viewers_window_stands_above_the_main_window(self):
        self.skipTest("without a window manager, windows stand in the order the programs raise them")

    def start_opened(self, **environment):
        program = self.start(XDG_DOCUMENTS_DIR=self.documents, **environment)
        wait_until(program.viewable, what="the window, shown with nobody to iconify it")
        program.placed()
        return program

    def type_in(self, window, key):
        """Types the key into the window: the keyboard follows the pointer."""
        self.desktop.run(["xdotool", "mousemove", "--window", window, "10", "10", "key", key])

    def print_from_menu(self, program):
        # An earlier viewer may stand over the list; the user brings the window forward first.
        self.desktop.run(["xdotool", "windowraise", program.window])
        wait_until(lambda: self.desktop.root_stacking()[-1] == int(program.window), what="the window at the top")
        program.click(*FIRST_ROW, button=3)
        self.choose_print_font(program)


class FontviewAlone(DesktopTest):
    """fontview told to show what it cannot: it says so in a window and ends normally."""

    def test_bad_input_is_told_and_ends_well(self):
        folder = tempfile.mkdtemp(prefix="tpr-bad-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        text = os.path.join(folder, "notes.ttf")
        with open(text, "w") as notes:
            notes.write("not a font\n")
        fontview = os.path.join(os.path.dirname(os.environ["TYPORAMA"]), "fontview")
        damaged = os.path.join(os.environ["TPR_FIXTURES"], "fonts", "Damaged.ttf")
        for arguments in ([], [os.path.join(folder, "missing.ttf")], [text], [damaged], ["/p", damaged]):
            viewer = subprocess.Popen([fontview, *arguments], env=self.desktop.env,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            box = settled(lambda: self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(viewer.pid),
                                                    "--name", "^Font Viewer$"], check=False).split(),
                          f"fontview's message for {arguments}")
            # Typed, not sent to the window: xdotool would send the release to a window gone
            # already, and fail, leaving the key held down in the X server.
            self.desktop.run(["xdotool", "windowactivate", "--sync", box, "key", "Return"])
            self.assertEqual(viewer.wait(timeout=10), 0, arguments)

    def test_a_face_without_names_goes_by_its_files_name(self):
        fontview = os.path.join(os.path.dirname(os.environ["TYPORAMA"]), "fontview")
        for name in ("TprNameless.ttf", "TprNamesPastTheEnd.ttf"):
            viewer = subprocess.Popen([fontview, os.path.join(os.environ["TPR_FIXTURES"], "spare", name)],
                                      env=self.desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(viewer.kill)
            window = settled(lambda: self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid",
                                                         str(viewer.pid), "--name", "Font Viewer$"],
                                                        check=False).split(), "fontview's window")
            self.assertEqual(self.desktop.run(["xdotool", "getwindowname", window]).strip(),
                             f"{name} - Font Viewer")
            viewer.kill()
            viewer.wait()

    def test_a_colour_font_draws_in_colour(self):
        """An emoji font of colour bitmaps and no letters shows its emoji, in colour."""
        fontview = os.path.join(os.path.dirname(os.environ["TYPORAMA"]), "fontview")
        viewer = subprocess.Popen([fontview, os.path.join(os.environ["TPR_FIXTURES"], "shaping", "TprCbdt.ttf")],
                                  env=self.desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(viewer.wait)
        self.addCleanup(viewer.kill)
        window = settled(lambda: self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(viewer.pid),
                                                   "--name", "Font Viewer$"], check=False).split(), "fontview's window")
        geometry = dict(line.split("=") for line in
                        self.desktop.run(["xdotool", "getwindowgeometry", "--shell", window]).split())
        with tempfile.TemporaryDirectory() as folder:
            shot = os.path.join(folder, "window.png")
            self.desktop.screenshot(shot, tuple(int(geometry[key]) for key in ("X", "Y", "WIDTH", "HEIGHT")))
            # The pixels of a strong colour: saturation, the second channel in HSL, above half.
            coloured = self.desktop.run(["convert", shot, "-colorspace", "HSL", "-channel", "G", "-separate",
                                         "-threshold", "50%", "-format", "%[fx:int(w*h*mean)]", "info:"])
        self.assertGreater(int(coloured.strip()), 5000)


if __name__ == "__main__":
    unittest.main(verbosity=2)
