#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starts Typorama in a virtual display with the fixture fonts, opens its window and saves a
picture of its tray menu with the QuickView submenu (two favourites first), of each of its four
pages (the Options page also scrolled to its end), of the list filtered by the characters of a
Hungarian word, of the list showing a sample text in every face, of the help window, of the Fonts
page in the standard mode, of the window rolled up, of the whole desktop, and of fontview's
window, also with its Install button for a file that no font folder holds; of every page under two
dark palettes (qt6ct's darker scheme and Fusion's dark palette); and where Debian's Noto fonts are
installed, of the list over the machine's own fonts, where most families have no Latin letters.

Usage: screenshots.py TYPORAMA FIXTURES_DIR OUT_DIR
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import HEADER, KEY, Desktop, Typorama, settled, steady, wait_until  # noqa: E402
from test_fonts_page import FONTS_TAB, STANDARD_FONT  # noqa: E402

MARGIN = 12
# Two favourites, which QuickView lists first and the list marks.
FAVOURITES = HEADER + KEY + b'"Favourites"="[\\"Tpr Collection Two\\",\\"Tpr Sans\\"]"\n\n'
# The list showing the sample's text, a Hungarian phrase, in every face.
SAMPLE_ROWS = HEADER + KEY + ('"Favourites"="[\\"Tpr Sans\\"]"\n"pitCustom_Checked"="True"\n"pitMixed_Checked"="False"\n'
               '"robListNames_Checked"="False"\n"robListSample_Checked"="True"\n\n'
               '[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama\\.memSample_Lines]\n"Count"="1"\n'
               '"Item0"="Őrült kép"\n\n').encode()


def framed(desktop, window, margin=0):
    """Left, top, width and height of window with the window manager's frame around it and margin
    beyond that."""
    info = desktop.run(["xwininfo", "-id", window])
    number = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
    # The frame's left, right, top and bottom.
    frame = [int(n) for n in re.findall(r"\d+", desktop.run(["xprop", "-id", window,
                                                             "_NET_FRAME_EXTENTS"]).split("=")[-1])]
    return (number("Absolute upper-left X") - frame[0] - margin, number("Absolute upper-left Y") - frame[2] - margin,
            number("Width") + frame[0] + frame[1] + 2 * margin, number("Height") + frame[2] + frame[3] + 2 * margin)


def resized(desktop, window, size):
    """Gives window that size, and waits until it has it."""
    desktop.run(["xdotool", "windowsize", window, *map(str, size)])

    def size_now():
        geometry = dict(line.split("=") for line in desktop.run(["xdotool", "getwindowgeometry", "--shell",
                                                                 window]).split())
        return (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))
    wait_until(lambda: size_now() == tuple(size), what=f"the window at {size}")


def save_drawn(desktop, out_dir, name, crop, before=None):
    """Saves crop of the screen once the program has drawn it, changed from before where given;
    its pixels."""
    path = os.path.join(out_dir, f"{name}.png")
    shown = desktop.picture(path, crop, before, what=f"the picture {name}")
    print("saved", path)
    return shown


def save_fontview(desktop, out_dir, fontview, font="/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
                  name="fontview", size=(640, 520)):
    """fontview's window on a font file, by default an installed full-size one, as the list's View
    font opens it."""
    viewer = subprocess.Popen([fontview, font], env=desktop.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        window = wait_until(lambda: desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(viewer.pid)],
                                                check=False).split(), what="fontview's window")[0]
        resized(desktop, window, size)
        save_drawn(desktop, out_dir, name, framed(desktop, window))
    finally:
        viewer.kill()
        viewer.wait()


def save_fontview_install(desktop, out_dir, fontview):
    """fontview's window on a font file that no font folder holds, as a download is: its Install
    button, not pressed."""
    folder = tempfile.mkdtemp(prefix="tpr-download-")
    try:
        font = os.path.join(folder, "DejaVuSerif.ttf")
        shutil.copy("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", font)
        save_fontview(desktop, out_dir, fontview, font, "fontview-install")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


NOTO = "/usr/share/fonts/truetype/noto"

DEBIAN_FONTS_CONF = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>{cache}</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
"""


def save_debian_fonts(out_dir):
    """The list, widened, at the Noto families just before Noto Sans Buginese, each name readable and
    followed by a sample of its script."""
    fixtures = os.environ["TPR_FIXTURES"]
    with tempfile.TemporaryDirectory(prefix="tpr-debian-fonts-") as folder:
        with open(os.path.join(folder, "fonts.conf"), "w") as conf:
            conf.write(DEBIAN_FONTS_CONF.format(cache=os.path.join(folder, "cache")))
        os.environ["TPR_FIXTURES"] = folder
        desktop = Desktop(size="800x600")
        typorama = None
        try:
            typorama = Typorama(desktop)
            typorama.open()
            resized(desktop, typorama.window, (440, 460))
            before = typorama.drawn()
            typorama.click(60, 69)
            typorama.key(*["space" if c == " " else c for c in "noto sans bu"])
            typorama.drawn(before)
            left, top, width, height = typorama.geometry()
            save_drawn(desktop, out_dir, "debian-fonts", (left - MARGIN, top - MARGIN, width + 2 * MARGIN,
                                                          height + 2 * MARGIN))
        finally:
            if typorama:
                typorama.close()
            desktop.close()
            os.environ["TPR_FIXTURES"] = fixtures


def save_options_end(desktop, out_dir, crop):
    """The Options page scrolled to its end, where "Show in the list" stands, and back."""
    before = desktop.pixels(crop)
    desktop.run(["xdotool", "mousemove", str(crop[0] + MARGIN + 120), str(crop[1] + MARGIN + 200)])
    desktop.run(["xdotool", "click", "--repeat", "10", "--delay", "20", "5"])
    shown = save_drawn(desktop, out_dir, "options-list", crop, before)
    desktop.run(["xdotool", "click", "--repeat", "10", "--delay", "20", "4"])
    return shown


def save_sample_rows(desktop, out_dir):
    typorama = Typorama(desktop, SAMPLE_ROWS)
    try:
        typorama.open()
        left, top, width, height = typorama.geometry()
        save_drawn(desktop, out_dir, "sample-rows", (left - MARGIN, top - MARGIN, width + 2 * MARGIN,
                                                     height + 2 * MARGIN))
    finally:
        typorama.close()


def main(program, fixtures, out_dir):
    os.environ["TYPORAMA"] = os.path.abspath(program)
    os.environ["TPR_FIXTURES"] = os.path.abspath(fixtures)
    os.makedirs(out_dir, exist_ok=True)
    desktop = Desktop(size="800x600")
    typorama = None
    try:
        typorama = Typorama(desktop, FAVOURITES)
        # The tray menu with its QuickView submenu open.
        typorama.click_tray_icon(button=3)
        left, top, width, height = typorama.popup()
        # The pause parts the two motions, which Qt would take as one; the menu opens QuickView
        # only for a pointer that moved on it.
        desktop.run(["xdotool", "mousemove", str(left + 30), str(top + 33), "sleep", "0.5",
                     "mousemove", str(left + 40), str(top + 34)])
        wait_until(lambda: len(typorama.boxes()) == 2, what="QuickView")
        save_drawn(desktop, out_dir, "tray", (0, 100, 800, 500))
        desktop.run(["xdotool", "key", "Escape", "Escape"])
        typorama.wait_closed_boxes()
        typorama.open()
        left, top, width, height = typorama.geometry()
        crop = (left - MARGIN, top - MARGIN, width + 2 * MARGIN, height + 2 * MARGIN)
        shown = save_drawn(desktop, out_dir, "fonts", crop)
        desktop.screenshot(os.path.join(out_dir, "desktop.png"))
        # The families that can write "Őrült", then the filter emptied again.
        typorama.key("ctrl+f")
        desktop.run(["xdotool", "type", "--delay", "50", ":Őrült"])
        shown = save_drawn(desktop, out_dir, "filter", crop, shown)
        typorama.key("Escape")
        # The Information page of a face with Cyrillic letters: Cyrillic chosen, character 192.
        typorama.click(60, 69)
        typorama.key(*["Down"] * 6)
        typorama.key("ctrl+Tab")
        typorama.key("alt+r", "Down", "Up")
        typorama.key("alt+c", "End", *["Prior"] * 8, "Right")
        shown = save_drawn(desktop, out_dir, "information", crop, shown)
        for page in ("options", "about"):
            typorama.key("ctrl+Tab")
            shown = save_drawn(desktop, out_dir, page, crop, shown)
            if page == "options":
                shown = save_options_end(desktop, out_dir, crop)
        # The help window, opened by the About page's button (its title translated under LANGUAGE).
        typorama.key("alt+h")
        help_window = settled(lambda: desktop.run(["xdotool", "search", "--onlyvisible", "--name", "^Typorama.+"],
                                                  check=False).split(), what="the help window")
        steady(lambda: framed(desktop, help_window, MARGIN), what="the help window in its place")
        save_drawn(desktop, out_dir, "help", framed(desktop, help_window, MARGIN))
        desktop.run(["xdotool", "key", "Escape"])
        wait_until(lambda: not desktop.run(["xdotool", "search", "--onlyvisible", "--name", "^Typorama.+"],
                                           check=False).strip(), what="the help window to close")
        # The Fonts page once more in the standard mode, with the sample of the third family.
        typorama.key("ctrl+Tab", "ctrl+Tab", "ctrl+Tab")
        typorama.click(*STANDARD_FONT)
        typorama.click(*FONTS_TAB)
        typorama.click(60, 88)
        shown = save_drawn(desktop, out_dir, "fonts-standard", crop, shown)
        # The window rolled up to its caption by the roller's button, left of the minimise button.
        typorama.click(width - 64, 13)
        save_drawn(desktop, out_dir, "rolled", (left - MARGIN, top - MARGIN, width + 2 * MARGIN, 26 + 2 * MARGIN),
                   shown[:(26 + 2 * MARGIN) * (width + 2 * MARGIN) * 3])
        typorama.click(width - 64, 13)
        typorama.click_close_button()
        typorama.wait_exit()
        save_sample_rows(desktop, out_dir)
        fontview = os.path.join(os.path.dirname(os.environ["TYPORAMA"]), "fontview")
        save_fontview(desktop, out_dir, fontview)
        save_fontview_install(desktop, out_dir, fontview)
        # A font file cut short, and a bitmap font drawn from its one strike.
        save_fontview(desktop, out_dir, fontview, os.path.join(fixtures, "spare", "TprCutShort.ttf"),
                      "fontview-damaged", (560, 200))
        save_fontview(desktop, out_dir, fontview, os.path.join(fixtures, "fonts", "TprBitmap.bdf"),
                      "fontview-bitmap", (560, 200))
    finally:
        if typorama:
            typorama.close()
        desktop.close()
    # Every page under dark palettes, as their test takes them.
    os.environ["TPR_SCREENSHOTS"] = os.path.abspath(out_dir)
    unittest.main(module="test_dark_palette", argv=["screenshots.py"], exit=False)
    if os.path.isdir(NOTO):
        save_debian_fonts(out_dir)


if __name__ == "__main__":
    main(*sys.argv[1:4])
