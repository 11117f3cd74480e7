#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""typorama's and fontview's command lines: for each, the exit status, where the program's text
goes and what it holds. The help, the version and the faults get no display, so they must be
answered before the GUI application is made; a command line that opens a window is run on a
virtual desktop, and its window is closed like a user closes it."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import DesktopTest, wait_until  # noqa: E402

VERSION = os.environ["TPR_VERSION"]

# program, arguments, exit status, where the text goes ("stdout", "stderr", or "window" for the
# title of the window that opens) and what it holds. {font} is a fixture font, {dash} a copy of it
# whose name begins with a dash, {display} the virtual desktop's display.
CASES = [
    ("typorama", ["--help"], 0, "stdout", "Usage: "),
    ("typorama", ["-h"], 0, "stdout", "Usage: "),
    ("typorama", ["--version"], 0, "stdout", f"typorama {VERSION}\n"),
    ("typorama", ["-v"], 0, "stdout", f"typorama {VERSION}\n"),
    # A session manager restarts the program with Qt's -session option.
    ("typorama", ["-session", "1234", "--version"], 0, "stdout", f"typorama {VERSION}\n"),
    ("typorama", ["--nonsense"], 2, "stderr", "Unknown option 'nonsense'"),
    ("typorama", ["{font}"], 2, "stderr", "Unexpected argument"),
    ("fontview", ["--help"], 0, "stdout", "[/p] FILE"),
    ("fontview", ["--version"], 0, "stdout", f"fontview {VERSION}\n"),
    ("fontview", ["--nonsense", "{font}"], 2, "stderr", "Unknown option 'nonsense'"),
    ("fontview", ["{dash}"], 2, "stderr", "Unknown option"),
    ("fontview", ["{font}", "{font}"], 2, "stderr", "One font file at a time."),
    ("fontview", ["/p", "{font}", "{font}"], 2, "stderr", "One font file at a time."),
    ("fontview", ["{font}"], 0, "window", "Tpr Sans - Font Viewer"),
    ("fontview", ["/p", "{font}"], 0, "window", "Print Tpr Sans - Font Viewer"),
    ("fontview", ["--", "{dash}"], 0, "window", "Tpr Sans - Font Viewer"),
    ("fontview", ["/p", "--", "{dash}"], 0, "window", "Print Tpr Sans - Font Viewer"),
    # The face chosen in a collection names the window, and is the one printed.
    ("fontview", ["--face=Tpr Collection Two", "{collection}"], 0, "window", "Tpr Collection Two - Font Viewer"),
    ("fontview", ["/p", "--face", "Tpr Collection Two", "{collection}"], 0, "window",
     "Print Tpr Collection Two - Font Viewer"),
    ("fontview", ["--face=Tpr Collection Nine", "{collection}"], 0, "window", "Tpr Collection One - Font Viewer"),
    # Without DISPLAY in the environment, the window shows only if Qt took the option.
    ("fontview", ["-display", "{display}", "{font}"], 0, "window", "Tpr Sans - Font Viewer"),
]


class CommandLine(DesktopTest):
    def setUp(self):
        folder = tempfile.mkdtemp(prefix="tpr-arguments-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        font = os.path.join(os.environ["TPR_FIXTURES"], "fonts", "TprSans-Regular.ttf")
        # Named relative to the folder the programs start in, so that the argument begins with the dash.
        dash = "-TprSans.ttf"
        shutil.copyfile(font, os.path.join(folder, dash))
        self.folder = folder
        collection = os.path.join(os.environ["TPR_FIXTURES"], "fonts", "TprCollection.ttc")
        self.names = {"font": font, "dash": dash, "collection": collection, "display": self.desktop.display}

    def environment(self, stream, arguments):
        env = dict(self.desktop.env)
        if stream != "window" or "-display" in arguments:
            for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
                env.pop(name, None)
        return env

    def close_window(self, process, title, before_closing=lambda window: None):
        """Closes the process's window of that title; what before_closing said of it."""
        windows = wait_until(lambda: self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid),
                                                       "--name", f"^{title}$"], check=False).split(),
                             what=f"the window {title}")
        seen = before_closing(windows[0])
        self.desktop.run(["wmctrl", "-i", "-c", windows[0]])
        return seen

    def test_each_command_line_ends_as_it_should(self):
        programs = os.path.dirname(os.environ["TYPORAMA"])
        for program, arguments, status, stream, text in CASES:
            arguments = [argument.format(**self.names) for argument in arguments]
            with self.subTest(program=program, arguments=arguments):
                process = subprocess.Popen([os.path.join(programs, program), *arguments], cwd=self.folder,
                                           env=self.environment(stream, arguments), stdout=subprocess.PIPE,
                                           stderr=subprocess.PIPE, text=True)
                if stream == "window":
                    self.close_window(process, text)
                try:
                    out, err = process.communicate(timeout=30)
                except subprocess.TimeoutExpired:
                    process.kill()
                    raise
                self.assertEqual(process.returncode, status, err)
                if stream == "stdout":
                    self.assertIn(text, out)
                    self.assertEqual(err, "")
                else:
                    self.assertEqual(out, "")
                if stream == "stderr":
                    self.assertIn(text, err)
                    self.assertIn("Usage: ", err)

    def test_without_an_x_display_each_program_says_so_and_ends(self):
        programs = os.path.dirname(os.environ["TYPORAMA"])
        # No display at all, and a Wayland session that would have Qt's Wayland platform.
        environments = [{}, {"WAYLAND_DISPLAY": "wayland-0", "QT_QPA_PLATFORM": "wayland"}]
        for program, arguments in (("typorama", []), ("fontview", [self.names["font"]])):
            for extra in environments:
                with self.subTest(program=program, environment=extra):
                    env = {name: value for name, value in self.desktop.env.items()
                           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
                    env.update(extra)
                    result = subprocess.run([os.path.join(programs, program), *arguments], cwd=self.folder, env=env,
                                            capture_output=True, text=True, timeout=30)
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr, f"{program} needs an X display (DISPLAY is not set)\n")
                    self.assertEqual(result.stdout, "")
                    self.assertFalse([name for name in os.listdir(self.folder) if name.startswith("core")])

    def test_in_a_wayland_session_with_xwayland_the_programs_take_the_x_display(self):
        wayland = {"WAYLAND_DISPLAY": "wayland-0", "QT_QPA_PLATFORM": "wayland"}
        program = self.start(**wayland)
        program.open()
        # The window's class is the one the desktop entries' StartupWMClass names, for docks.
        self.assertEqual(self.window_class(program.window), '"typorama", "Typorama"')
        program.click_close_button()
        self.assertEqual(program.wait_exit(), 0)
        fontview = os.path.join(os.path.dirname(os.environ["TYPORAMA"]), "fontview")
        viewer = subprocess.Popen([fontview, self.names["font"]], env=dict(self.desktop.env, **wayland),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = self.close_window(viewer, "Tpr Sans - Font Viewer", before_closing=self.window_class)
        self.assertEqual(window, '"fontview", "fontview"')
        self.assertEqual(viewer.wait(timeout=30), 0)

    def window_class(self, window):
        return self.desktop.run(["xprop", "-id", window, "WM_CLASS"]).split("=", 1)[1].strip()


# The users' languages: the environment each runs in, fontview's window titles and the help
# window's title in it.
LANGUAGES = [
    ({"LANGUAGE": "de", "LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"},
     "Tpr Sans - Schriftbetrachter", "Tpr Sans drucken \u2013 Schriftbetrachter", "Typorama-Hilfe"),
    ({"LANGUAGE": "", "LC_ALL": "C", "LANG": "C"},
     "Tpr Sans - Font Viewer", "Print Tpr Sans - Font Viewer", "Typorama Help"),
]


class Languages(DesktopTest):
    def test_the_programs_speak_the_users_language(self):
        """The programs as built load their translation from beside them, and Qt's."""
        programs = os.path.dirname(os.environ["TYPORAMA"])
        font = os.path.join(os.environ["TPR_FIXTURES"], "fonts", "TprSans-Regular.ttf")
        for environment, view, print_title, help_title in LANGUAGES:
            with self.subTest(language=environment["LANG"]):
                for arguments, title in (([font], view), (["/p", font], print_title)):
                    viewer = subprocess.Popen([os.path.join(programs, "fontview"), *arguments],
                                              env=dict(self.desktop.env, **environment))
                    self.addCleanup(viewer.kill)
                    wait_until(lambda: self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(viewer.pid),
                                                         "--name", f"^{title}$"], check=False).split(),
                               what=f"the window {title}")
                    viewer.kill()
                    viewer.wait()
                typorama = self.start(**environment)
                typorama.open()
                typorama.key("ctrl+Tab", "ctrl+Tab", "ctrl+Tab", "alt+h")
                wait_until(lambda: self.desktop.run(["xdotool", "search", "--onlyvisible", "--name", f"^{help_title}$"],
                                                    check=False).split(), what=f"the help window {help_title}")
                typorama.close()

if __name__ == "__main__":
    unittest.main(verbosity=2)
