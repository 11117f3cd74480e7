# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the real typorama under Xvfb with IceWM (a window manager with a taskbar and a system
tray) and drives it from outside as a user would: xdotool and wmctrl for the mouse, keys and
window commands, xwininfo and xprop to look at its windows, the store file it writes."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest


def wait_until(condition, timeout=15.0, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)  # the pause between two looks at the condition
    raise TimeoutError(f"timed out waiting for {what}")


def steady(sample, what, timeout=15.0):
    """sample's value once two looks 0.3 s apart give the same one, and it is not empty: a window
    that the window manager still places, a picture the program still draws."""
    def same_twice():
        first = sample()
        time.sleep(0.3)  # the span over which the value must stay, which makes it steady
        return first and first == sample() and first
    return wait_until(same_twice, timeout, what)


def settled(find, what):
    """The first window that find names, once it stays the same: Qt may make a box's window anew just
    after it first shows."""
    return steady(find, what)[0]


def cursor_shown(pixels, one, other, width):
    """How many of the pixels in which the pictures one and other differ (a blinking text cursor)
    stand out in pixels from those two to their left and right: none where the cursor is hidden."""
    def at(picture, i):
        return picture[3 * i:3 * i + 3]

    def around(i):
        return [at(pixels, j) for j, inside in ((i - 2, i % width >= 2), (i + 2, i % width < width - 2)) if inside]
    blinking = [i for i in range(len(one) // 3) if at(one, i) != at(other, i)]
    return sum(1 for i in blinking if at(pixels, i) not in around(i))


# The largest icon a tray gives a program; the main window is always wider.
TRAY_ICON_MAX = 64


class Desktop:
    """A virtual X display, with IceWM unless window_manager is False."""

    def __init__(self, window_manager=True, size="1024x768", tray=True, still_taskbar=False):
        self.home = tempfile.mkdtemp(prefix="tpr-desktop-")
        self.processes = []
        self.window_manager = None
        self.tray = tray
        self.size = tuple(int(n) for n in size.split("x"))
        # Xvfb picks a free display itself and tells its number once it accepts connections, so
        # tests running side by side never share one.
        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_end)
        with os.fdopen(read_end) as number:
            self.display = ":" + number.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home)
        self.env.pop("WAYLAND_DISPLAY", None)
        if window_manager:
            # A still taskbar has no clock or monitors that change the screen on their own.
            settings = ([] if tray else ["TaskBarEnableSystemTray=0"]) + (
                ["TaskBarShowClock=0", "TaskBarShowCPUStatus=0", "TaskBarShowNetStatus=0",
                 "TaskBarShowMEMStatus=0", "TaskBarShowMailboxStatus=0", "TaskBarShowAPMStatus=0"]
                if still_taskbar else [])
            if settings:
                os.makedirs(os.path.join(self.home, ".icewm"))
                with open(os.path.join(self.home, ".icewm", "preferences"), "w") as preferences:
                    preferences.write("".join(line + "\n" for line in settings))
            self.start_window_manager()

    def start_window_manager(self):
        """Starts IceWM, with its taskbar and tray, and waits until it manages the display and its
        taskbar shows."""
        self.window_manager = self._start(["icewm"])
        wait_until(lambda: "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False),
                   what="IceWM")
        find = lambda *how: self.run(["xdotool", "search", *how], check=False).split()  # noqa: E731
        # The tray's window shows only once it holds an icon.
        wait_until(lambda: find("--onlyvisible", "--name", "^TaskBar$")
                   and (not self.tray or find("--name", "^SystemTray$")), what="IceWM's taskbar")

    def managed(self):
        """Whether a window manager runs on the display."""
        return self.window_manager is not None and self.window_manager.poll() is None

    def stop_window_manager(self):
        """Ends IceWM, and the tray with it, as a restart or a crash of the panel does."""
        self.window_manager.terminate()
        self.window_manager.wait()

    def stacking(self):
        """The windows the window manager manages, from the bottom of the stack to its top."""
        return [int(window, 16) for window in
                re.findall(r"0x[0-9a-f]+", self.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]))]

    def shown_windows(self):
        """The top-level windows that show, of every program: the window manager's menus among them."""
        return set(self.run(["xdotool", "search", "--onlyvisible", "--maxdepth", "1", "--name", ""],
                            check=False).split())

    def active_window(self):
        """The window that the window manager made the active one, or None."""
        match = re.search(r"window id # (0x[0-9a-f]+)", self.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], check=False))
        return int(match.group(1), 16) if match else None

    def root_stacking(self):
        """The root window's children, from the bottom of the stack to its top: the top-level
        windows where no window manager frames them."""
        tree = self.run(["xwininfo", "-root", "-children"])
        return list(reversed([int(window, 16) for window in re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.MULTILINE)]))

    def _start(self, command):
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def run(self, command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise RuntimeError(f"{command} failed: {result.stderr}")
        return result.stdout

    def screenshot(self, path, crop=None):
        self.run(["import", "-window", "root", path])
        if crop:
            x, y, w, h = crop
            self.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", path])

    def on_screen(self, area):
        """The part of area (left, top, width, height) that lies on the screen."""
        left, top = max(area[0], 0), max(area[1], 0)
        return (left, top, min(area[0] + area[2], self.size[0]) - left, min(area[1] + area[3], self.size[1]) - top)

    def pixels(self, area):
        """The pixels of area (left, top, width, height) on the screen, as raw RGB bytes."""
        x, y, w, h = self.on_screen(area)
        return subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8", "rgb:-"],
                              env=self.env, capture_output=True, check=True, timeout=30).stdout

    def drawn(self, area, changed_from=None, what="the screen to be drawn"):
        """The pixels of area once they stay the same and, where changed_from is given, differ from
        those: the programs have drawn what they were told to."""
        def changed():
            now = self.pixels(area)
            return now != changed_from and now
        return steady(changed, what)

    def picture(self, path, area, changed_from=None, what="the picture to be drawn"):
        """Saves the pixels of area as drawn gives them, with a blinking text cursor in the half that
        hides it, so that the picture does not depend on the moment it is taken: Qt shows the cursor
        for half a second and hides it for as long. The pixels it saves, which it returns."""
        area = self.on_screen(area)
        shown = self.drawn(area, changed_from, what)

        def blinked():
            now = self.pixels(area)
            return now != shown and now
        try:
            # The half second of a cursor's blink less the 0.3 s in which drawn saw no change.
            other = wait_until(blinked, timeout=0.4, what="a text cursor to blink")
            shown = min(shown, other, key=lambda pixels: cursor_shown(pixels, shown, other, area[2]))
        except TimeoutError:
            pass  # nothing blinks
        subprocess.run(["convert", "-size", f"{area[2]}x{area[3]}", "-depth", "8", "rgb:-", path],
                       input=shown, check=True, timeout=30)
        return shown

    def count_pixels(self, area, threshold, darker=False):
        """How many pixels of area (left, top, width, height) on the screen are lighter than
        threshold (a percentage of white), or darker where darker is set."""
        with tempfile.TemporaryDirectory() as folder:
            shot = os.path.join(folder, "area.png")
            self.screenshot(shot, area)
            share = "(1-mean)" if darker else "mean"
            result = subprocess.run(["convert", shot, "-colorspace", "Gray", "-threshold", f"{threshold}%", "-format",
                                     f"%[fx:int(w*h*{share})]", "info:"], capture_output=True, text=True)
            return int(result.stdout.strip())

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.home, ignore_errors=True)


class Typorama:
    """The program with a private settings store and the fixture fonts."""

    def __init__(self, desktop, store_text=None, executable=None, **environment):
        self.desktop = desktop
        self.folder = tempfile.mkdtemp(prefix="tpr-user-")
        self.store = os.path.join(self.folder, "config", "typorama", "user.reg")
        if store_text is not None:
            os.makedirs(os.path.dirname(self.store))
            with open(self.store, "wb") as out:
                out.write(store_text)
        env = dict(desktop.env,
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   XDG_DATA_HOME=os.path.join(self.folder, "data"),
                   FONTCONFIG_FILE=os.path.join(os.environ["TPR_FIXTURES"], "fonts.conf"),
                   QT_QPA_PLATFORM="xcb", LC_ALL="en_US.UTF-8")
        env.update(environment)  # a test may give another font configuration
        self.env = env
        self.log = open(os.path.join(self.folder, "typorama.log"), "w")
        self.process = subprocess.Popen([executable or os.environ["TYPORAMA"]], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.window = wait_until(self._find_window, what="the Typorama window")

    def _windows(self):
        """The program's X windows with their map state and geometry."""
        windows = []
        for window in self.desktop.run(["xdotool", "search", "--pid", str(self.process.pid)], check=False).split():
            info = self.desktop.run(["xwininfo", "-id", window], check=False)
            if "Map State" not in info:
                continue  # gone meanwhile
            number = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
            windows.append((window, "IsViewable" in info, (number("Absolute upper-left X"), number("Absolute upper-left Y"),
                                                          number("Width"), number("Height"))))
        return windows

    def _find_window(self):
        """The program's main window: the one named Typorama that is wider than Qt's 1 x 1 leader
        and the tray icon, which bear the name too."""
        named = self.desktop.run(["xdotool", "search", "--pid", str(self.process.pid), "--name", "^Typorama$"],
                                 check=False).split()
        for window, _, (_, _, width, _) in self._windows():
            if window in named and width > TRAY_ICON_MAX:
                return window
        return None

    def tray_icon(self):
        """Left, top, width and height of the program's icon in the tray, or None."""
        for window, viewable, geometry in self._windows():
            if window != self.window and viewable and max(geometry[2:]) <= TRAY_ICON_MAX:
                return geometry
        return None

    def state(self):
        """The window's ICCCM state: Normal, Iconic or Withdrawn."""
        match = re.search(r"window state: (\w+)", self.desktop.run(["xprop", "-id", self.window, "WM_STATE"]))
        return match.group(1) if match else "Withdrawn"

    def geometry(self):
        """Left, top, width and height of the window on the screen."""
        info = self.desktop.run(["xwininfo", "-id", self.window])
        number = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        return (number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"))

    def viewable(self):
        return "IsViewable" in self.desktop.run(["xwininfo", "-id", self.window])

    def click_tray_icon(self, button=1, repeat=1):
        """Clicks the icon, once the tray has given it its place."""
        left, top, width, height = steady(self.tray_icon, what="the tray icon")
        # The pause lets the icon see the pointer come before the click, as a hand gives it.
        self.desktop.run(["xdotool", "mousemove", str(left + width // 2), str(top + height // 2), "sleep", "0.1",
                          "click", "--repeat", str(repeat), "--delay", "80", str(button)])

    def open(self):
        """Opens the window as a user would: a double click on the tray icon, or, with no tray,
        a click on the taskbar entry (the window manager's activation); waits until it shows, the
        icon gone and the window active."""
        # The program in the tray, or in the taskbar (Iconic) or on a bare screen where there is none.
        wait_until(lambda: self.tray_icon() or self.state() == "Iconic" or self.viewable(),
                   what="the program in the tray or the taskbar")
        from_tray = self.tray_icon()
        if from_tray:
            self.click_tray_icon(repeat=2)
        else:
            self.desktop.run(["wmctrl", "-i", "-a", self.window])
        wait_until(self.viewable, what="the window to show")
        if from_tray:
            wait_until(lambda: not self.tray_icon(), what="the icon to leave the tray")
        if self.desktop.managed():
            wait_until(lambda: self.state() == "Normal" and self.desktop.active_window() == int(self.window, 0),
                       what="the window to be active")

    def placed(self):
        """The window's geometry once it stays: a window that no window manager places moves and
        sizes itself just after it shows."""
        return steady(self.geometry, what="the window in its place")

    def drawn(self, changed_from=None):
        """The window's pixels once the program has drawn them (see Desktop.drawn)."""
        return self.desktop.drawn(self.geometry(), changed_from, what="the window to be drawn")

    def click(self, x, y, button=1, repeat=1):
        """Clicks at (x, y) in window coordinates."""
        left, top, _, _ = self.geometry()
        # No --sync: it waits for a pointer motion, and there is none when the pointer already
        # stands there. The pause lets the widget under the pointer see it come before the click.
        self.desktop.run(["xdotool", "mousemove", str(left + x), str(top + y), "sleep", "0.1",
                          "click", "--repeat", str(repeat), "--delay", "80", str(button)])

    def drag(self, start, end, steps=5):
        """Presses the left button at start and releases it at end, in window coordinates, and
        waits until the window, moved or sized, stays."""
        before = self.geometry()
        left, top, _, _ = before
        x0, y0, x1, y1 = left + start[0], top + start[1], left + end[0], top + end[1]
        self.desktop.run(["xdotool", "mousemove", "--sync", str(x0), str(y0), "mousedown", "1"])
        time.sleep(0.3)  # the button held before the hand moves, as a user's press is
        for step in range(1, steps + 1):
            x, y = x0 + (x1 - x0) * step // steps, y0 + (y1 - y0) * step // steps
            self.desktop.run(["xdotool", "mousemove", "--sync", str(x), str(y)])
            time.sleep(0.02)  # the pace of the hand: each step its own motion, not one jump
        self.desktop.run(["xdotool", "mouseup", "1"])
        steady(lambda: self.geometry() != before and self.geometry(), what="the window moved or sized")

    def key(self, *keys):
        """Sends the keys to the window. They come after every input sent before, but the caller
        waits for what they do."""
        self.desktop.run(["xdotool", "key", "--window", self.window, *keys])

    def turn_page(self, *keys):
        """Sends the keys that turn the window to another page, and waits until the page shows, so
        that a click that follows lands on it."""
        before = self.drawn()
        self.key(*keys)
        self.drawn(changed_from=before)

    def popup(self):
        """Left, top, width and height of the program's open pop-up menu."""
        def find():
            for window in self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                           check=False).split():
                if window != self.window:
                    return window
            return None
        window = wait_until(find, what="a pop-up menu")
        info = self.desktop.run(["xwininfo", "-id", window])
        number = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        return (number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"))

    def boxes(self):
        """The program's windows that show besides the main window and the tray icon: its menus and
        message boxes, each as its window and geometry."""
        return [(window, geometry) for window, viewable, geometry in self._windows()
                if viewable and window != self.window and max(geometry[2:]) > TRAY_ICON_MAX]

    def wait_closed_boxes(self):
        """Waits until no menu or box of the program shows: a click meant for the window would
        only close a menu that still holds the pointer."""
        wait_until(lambda: not self.boxes(), what="the program's menus and boxes to close")

    def copied(self, *keys):
        """What the keys (Ctrl+C by default) put on the clipboard: a mark of the test's own stands
        there until the program takes the clipboard over."""
        mark = "tpr-e2e: nothing copied yet"
        # xclip stays in the background to serve the mark, and ends when the program takes over.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=mark, text=True, env=self.desktop.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=30)
        self.key(*(keys or ("ctrl+c",)))

        def taken():
            text = self.desktop.run(["xclip", "-o", "-selection", "clipboard"], check=False)
            return text != mark and text
        return wait_until(taken, what="the program to put text on the clipboard")

    def click_close_button(self):
        _, _, width, _ = self.geometry()
        self.click(width - 4 - 2 - 8, 4 + 2 + 7)

    def close_from_window_manager(self):
        """The taskbar's or the window menu's Close: the window manager asks the window to close."""
        self.desktop.run(["wmctrl", "-i", "-c", self.window])

    def send_signal(self, number):
        self.process.send_signal(number)

    def wait_exit(self, timeout=20):
        return self.process.wait(timeout=timeout)

    def stored(self):
        with open(self.store, encoding="utf-8") as text:
            return text.read()

    def stored_dword(self, name):
        match = re.search(rf'^"{re.escape(name)}"=dword:([0-9a-f]{{8}})$', self.stored(), re.MULTILINE)
        if not match:
            return None
        value = int(match.group(1), 16)
        return value - (1 << 32) if value & 0x80000000 else value

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


KEY = b"[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama]\n"
HEADER = b"Windows Registry Editor Version 5.00\n\n"


def store_with(**dwords):
    lines = b"".join(f'"{name}"=dword:{value & 0xFFFFFFFF:08x}\n'.encode() for name, value in dwords.items())
    return HEADER + KEY + lines + b"\n"


class DesktopTest(unittest.TestCase):
    """Tests that share one virtual desktop and start the program in it, one run per test."""

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()

    def start(self, store_text=None, executable=None, **environment):
        program = Typorama(self.desktop, store_text, executable, **environment)
        self.addCleanup(program.close)
        return program
