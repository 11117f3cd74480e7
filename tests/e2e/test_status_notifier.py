#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The tray icon on a StatusNotifierItem host, as KDE Plasma, GNOME's AppIndicator extension and
the panels of XFCE and LXQt have it: a watcher and a host of the test's own on a private session
bus. The host's left click (Activate) opens the window; its right click (ContextMenu) shows the
menu the program draws, QuickView in its faces as on an XEmbed tray; the menu exported over D-Bus
holds every family by name in QuickView, and choosing one selects it."""

import os
import re
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import dbus

sys.path.insert(0, os.path.dirname(__file__))
from harness import Desktop, Typorama, steady, wait_until  # noqa: E402

HOST = os.path.join(os.path.dirname(__file__), "status_notifier_host.py")
ITEM = "org.kde.StatusNotifierItem"
POINTER = (400, 200)
QUICKVIEW_ROW = (30, 33)  # the QuickView item, from the tray menu's top-left corner
LIST_COLUMN, LIST_TOP = 150, 40  # a column of the font list in the window, and where it starts
# Seconds after the start by which the fixture fonts are measured, so that QuickView draws no estimates.
MEASURED = 1.5


class Lines:
    """The lines a process prints, read as they come."""

    def __init__(self, stream):
        self.lines = []
        self.thread = threading.Thread(target=lambda: self.lines.extend(iter(stream.readline, "")), daemon=True)
        self.thread.start()

    def wait_for(self, pattern, start=0):
        """The first match of pattern in the lines from start on."""
        def find():
            for line in self.lines[start:]:
                match = re.match(pattern, line)
                if match:
                    return match
            return None
        return wait_until(find, what=f"a line {pattern!r}")


class SessionBus:
    """A private session bus with the test's watcher and host on it."""

    def __init__(self):
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.daemon.stdout.readline().strip()
        self.connection = dbus.bus.BusConnection(self.address)
        self.start_host()

    def start_host(self):
        """Starts the watcher and host, as a panel that starts does."""
        env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address)
        self.host = subprocess.Popen(["/usr/bin/python3", HOST], env=env, stdout=subprocess.PIPE, text=True)
        self.output = Lines(self.host.stdout)
        self.output.wait_for("READY")

    def stop_host(self):
        """Ends the watcher and host, as a panel that restarts or crashes does."""
        self.host.terminate()
        self.host.wait(timeout=5)
        self.host.stdout.close()

    def item(self, start=0):
        """The proxy of the item that registered, from the host's line start on."""
        name, path = self.output.wait_for(r"ITEM (\S+) (\S+)", start).groups()
        return self.connection.get_object(name, path)

    def close(self):
        self.connection.close()
        if self.host.poll() is None:
            self.stop_host()
        self.daemon.terminate()
        self.daemon.wait(timeout=5)
        self.daemon.stdout.close()

    def connections_made(self, seconds):
        """How many connections to the bus were made or ended in that many seconds."""
        monitor = subprocess.Popen(["dbus-monitor", "--address", self.address,
                                    "type='signal',member='NameOwnerChanged'"], stdout=subprocess.PIPE, text=True)
        time.sleep(seconds)  # the span over which the connections are counted
        monitor.terminate()
        return monitor.communicate()[0].count("member=NameOwnerChanged")


def visible_popups(program):
    """Geometry of each of the program's windows that show, but the main window's."""
    popups = []
    for window, viewable, geometry in program._windows():
        if viewable and window != program.window:
            popups.append(geometry)
    return popups


def submenu_picture(desktop, program, menu):
    """Opens QuickView from the tray menu at menu and takes a picture of it; its file name."""
    left, top, _, _ = menu
    # The pause parts the two motions, which Qt would take as one; the menu opens QuickView only
    # for a pointer that moved on it.
    desktop.run(["xdotool", "mousemove", str(left + QUICKVIEW_ROW[0]), str(top + QUICKVIEW_ROW[1]), "sleep", "0.3",
                 "mousemove", str(left + QUICKVIEW_ROW[0] + 5), str(top + QUICKVIEW_ROW[1])])
    quick_view = steady(lambda: [p for p in visible_popups(program) if p != menu], what="QuickView")[0]
    desktop.drawn(quick_view, what="QuickView drawn")
    picture = tempfile.NamedTemporaryFile(prefix="tpr-quickview-", suffix=".png", delete=False).name
    desktop.screenshot(picture, quick_view)
    desktop.run(["xdotool", "key", "Escape", "Escape"])
    return picture


def highlighted_row(desktop, program):
    """The height in the window of the list's first pixel in the highlight colour, below the
    caption, which is blue too."""
    left, top, _, height = program.geometry()
    with tempfile.TemporaryDirectory() as folder:
        strip = os.path.join(folder, "strip.png")
        desktop.screenshot(strip, (left + LIST_COLUMN, top + LIST_TOP, 1, height - LIST_TOP))
        pixels = subprocess.run(["convert", strip, "txt:-"], capture_output=True, text=True).stdout
    for y, red, green, blue in re.findall(r"^0,(\d+): \((\d+),(\d+),(\d+)", pixels, re.MULTILINE):
        if int(blue) > int(red) + 80:
            return LIST_TOP + int(y) + 4
    raise AssertionError("no row is selected")


def layout_labels(node):
    """The labels of a GetLayout node's children."""
    return [str(child[1].get("label", "")) for child in node[2]]


class StatusNotifierTray(unittest.TestCase):
    def setUp(self):
        self.bus = SessionBus()
        self.addCleanup(self.bus.close)
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.program = Typorama(self.desktop, DBUS_SESSION_BUS_ADDRESS=self.bus.address)
        self.addCleanup(self.program.close)

    def exported_quick_view(self, item):
        properties = dbus.Interface(item, dbus.PROPERTIES_IFACE)
        menu = self.bus.connection.get_object(item.bus_name, properties.Get(ITEM, "Menu"))
        _, layout = dbus.Interface(menu, "com.canonical.dbusmenu").GetLayout(0, -1, [])
        entries = {str(child[1].get("label", "")): child for child in layout[2]}
        self.assertIn("_Open", entries)
        self.assertIn("E_xit", entries)
        return dbus.Interface(menu, "com.canonical.dbusmenu"), entries["QuickView"]

    def test_the_host_opens_the_window_shows_the_drawn_menu_and_reads_the_families(self):
        program = self.program
        item = self.bus.item()
        self.assertIsNone(program.tray_icon(), "no icon in IceWM's XEmbed tray besides")
        self.assertEqual(dbus.Interface(item, dbus.PROPERTIES_IFACE).Get(ITEM, "Title"), "Typorama")

        menu, quick_view = self.exported_quick_view(item)
        families = layout_labels(quick_view)
        for family in ("Default", "Tpr Sans", "Tpr Cyrillic Greek", "Typorama Fixture Family With A Really Long Name"):
            self.assertIn(family, families)
        self.assertEqual(len(set(families)), len(families), "every family once")
        self.assertEqual(families, sorted(families, key=str.casefold), "in the list's order")

        # The right click: the menu the program draws, at the pointer. A fixed wait for the measuring
        # of the faces, whose end shows nowhere outside the program.
        time.sleep(MEASURED)
        self.desktop.run(["xdotool", "mousemove", *map(str, POINTER)])
        item.ContextMenu(*POINTER, dbus_interface=ITEM)
        tray_menu = wait_until(lambda: visible_popups(program), what="the tray menu")[0]
        self.assertEqual(tray_menu[:2], POINTER)
        self.assertGreater(tray_menu[3], 60, "Open, QuickView and Exit")
        drawn = submenu_picture(self.desktop, program, tray_menu)
        self.addCleanup(os.unlink, drawn)
        wait_until(lambda: not visible_popups(program), what="the menus to close")

        # A family chosen in the exported QuickView is the one selected when the window opens.
        chosen = next(child for child in quick_view[2] if child[1].get("label") == "Tpr Sans")
        menu.Event(chosen[0], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
        item.Activate(0, 0, dbus_interface=ITEM)
        wait_until(program.viewable, what="the window to show")
        self.bus.output.wait_for(r"GONE ")
        program.drawn()
        program.click(LIST_COLUMN, highlighted_row(self.desktop, program))  # the focus to the list
        self.assertEqual(program.copied().strip(), "Tpr Sans")

        # Minimised, the item registers again.
        registered = len(self.bus.output.lines)
        self.desktop.run(["xdotool", "windowminimize", program.window])
        self.bus.item(start=registered)

        # The same QuickView as an XEmbed tray shows, pixel for pixel.
        desktop = Desktop()
        self.addCleanup(desktop.close)
        xembed = Typorama(desktop)
        self.addCleanup(xembed.close)
        time.sleep(MEASURED)  # a fixed wait for the measuring, as above
        xembed.click_tray_icon(button=3)
        xembed_menu = wait_until(lambda: visible_popups(xembed), what="the XEmbed tray's menu")[0]
        shown = submenu_picture(desktop, xembed, xembed_menu)
        self.addCleanup(os.unlink, shown)
        difference = subprocess.run(["compare", "-metric", "AE", drawn, shown, "null:"], capture_output=True, text=True)
        self.assertEqual(difference.stderr.strip(), "0", "QuickView drawn as on the XEmbed tray")

    def test_a_panel_that_restarts_takes_the_icon_away_and_back(self):
        program = self.program
        self.bus.item()
        wait_until(lambda: program.state() == "Withdrawn", timeout=5, what="the window in the tray")
        self.assertEqual(self.bus.connections_made(2.5), 0, "the program in the tray does not poll the bus")
        self.bus.stop_host()
        wait_until(lambda: program.state() == "Iconic", timeout=5, what="the window in the taskbar")
        self.bus.start_host()
        self.bus.item()
        wait_until(lambda: program.state() == "Withdrawn", timeout=5, what="the window back in the tray")


if __name__ == "__main__":
    unittest.main(verbosity=2)
