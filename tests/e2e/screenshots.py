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
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import HEADER, KEY, Desktop, Typorama, wait_until  # noqa: E402
from test_fonts_page import FONTS_TAB, STANDARD_FONT  # noqa: E402

MARGIN = 12
# Two favourites, which QuickView lists first and the list marks.
FAVOURITES = HEADER + KEY + b'"Favourites"="[\\"Tpr Collection Two\\",\\"Tpr Sans\\"]"\n\n'
# The list showing the sample's text, a Hungarian phrase, in every face.
SAMPLE_ROWS = HEADER + KEY + ('"Favourites"="[\\"Tpr Sans\\"]"\n"pitCustom_Checked"="True"\n"pitMixed_Checked"="False"\n'
               '"robListNames_Checked"="False"\n"robListSample_Checked"="True"\n\n'
               '[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama\\.memSample_Lines]\n"Count"="1"\n'
               '"Item0"="Őrült kép"\n\n').encode()


def save(desktop, out_dir, name, crop):
    path = os.path.join(out_dir, f"{name}.png")
    desktop.screenshot(path, crop)
    print("saved", path)


def save_fontview(desktop, out_dir, fontview, font="/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
                  name="fontview", size=(640, 520)):
    """fontview's window on a font file, by default an installed full-size one, as the list's View
    font opens it."""
    viewer = subprocess.Popen([fontview, font], env=desktop.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        window = wait_until(lambda: desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(viewer.pid)],
                                                check=False).split(), what="fontview's window")[0]
        desktop.run(["xdotool", "windowsize", window, *map(str, size)])
        time.sleep(1)
        info = desktop.run(["xwininfo", "-id", window])
        number = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        frame = [int(n) for n in re.findall(r"\d+", desktop.run(["xprop", "-id", window,
                                                                 "_NET_FRAME_EXTENTS"]).split("=")[-1])]
        save(desktop, out_dir, name, (number("Absolute upper-left X") - frame[0],
                                      number("Absolute upper-left Y") - frame[2],
                                      number("Width") + frame[0] + frame[1],
                                      number("Height") + frame[2] + frame[3]))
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
            desktop.run(["xdotool", "windowsize", typorama.window, "440", "460"])
            time.sleep(1)
            typorama.click(60, 69)
            typorama.key(*["space" if c == " " else c for c in "noto sans bu"])
            time.sleep(1.5)
            left, top, width, height = typorama.geometry()
            save(desktop, out_dir, "debian-fonts", (left - MARGIN, top - MARGIN, width + 2 * MARGIN,
                                                    height + 2 * MARGIN))
        finally:
            if typorama:
                typorama.close()
            desktop.close()
            os.environ["TPR_FIXTURES"] = fixtures


def save_options_end(desktop, out_dir, crop):
    """The Options page scrolled to its end, where "Show in the list" stands, and back."""
    desktop.run(["xdotool", "mousemove", str(crop[0] + MARGIN + 120), str(crop[1] + MARGIN + 200)])
    desktop.run(["xdotool", "click", "--repeat", "10", "--delay", "20", "5"])
    time.sleep(0.7)
    save(desktop, out_dir, "options-list", crop)
    desktop.run(["xdotool", "click", "--repeat", "10", "--delay", "20", "4"])


def save_sample_rows(desktop, out_dir):
    typorama = Typorama(desktop, SAMPLE_ROWS)
    try:
        typorama.open()
        time.sleep(1)
        left, top, width, height = typorama.geometry()
        save(desktop, out_dir, "sample-rows", (left - MARGIN, top - MARGIN, width + 2 * MARGIN, height + 2 * MARGIN))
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
        desktop.run(["xdotool", "mousemove", str(left + 30), str(top + 33), "sleep", "0.5",
                     "mousemove", str(left + 40), str(top + 34), "sleep", "1"])
        desktop.screenshot(os.path.join(out_dir, "tray.png"), (0, 100, 800, 500))
        desktop.run(["xdotool", "key", "Escape", "Escape"])
        time.sleep(0.5)
        typorama.open()
        left, top, width, height = typorama.geometry()
        crop = (left - MARGIN, top - MARGIN, width + 2 * MARGIN, height + 2 * MARGIN)
        desktop.screenshot(os.path.join(out_dir, "desktop.png"))
        time.sleep(0.7)
        save(desktop, out_dir, "fonts", crop)
        # The families that can write "Őrült", then the filter emptied again.
        typorama.key("ctrl+f")
        desktop.run(["xdotool", "type", "--delay", "50", ":Őrült"])
        time.sleep(0.7)
        save(desktop, out_dir, "filter", crop)
        typorama.key("Escape")
        # The Information page of a face with Cyrillic letters: Cyrillic chosen, character 192.
        typorama.click(60, 69)
        typorama.key(*["Down"] * 6)
        typorama.key("ctrl+Tab")
        typorama.key("alt+r", "Down", "Up")
        typorama.key("alt+c", "End", *["Prior"] * 8, "Right")
        time.sleep(0.7)
        save(desktop, out_dir, "information", crop)
        for page in ("options", "about"):
            typorama.key("ctrl+Tab")
            time.sleep(0.7)
            save(desktop, out_dir, page, crop)
            if page == "options":
                save_options_end(desktop, out_dir, crop)
        # The help window, opened by the About page's button (its title translated under LANGUAGE).
        typorama.key("alt+h")
        help_window = wait_until(lambda: desktop.run(["xdotool", "search", "--onlyvisible", "--name", "^Typorama.+"],
                                                      check=False).split(), what="the help window")[0]
        time.sleep(0.7)
        info = desktop.run(["xwininfo", "-id", help_window])
        number = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        # The window manager's frame around it: left, right, top, bottom.
        frame = [int(n) for n in re.findall(r"\d+", desktop.run(["xprop", "-id", help_window,
                                                                "_NET_FRAME_EXTENTS"]).split("=")[-1])]
        save(desktop, out_dir, "help", (number("Absolute upper-left X") - frame[0] - MARGIN,
                                        number("Absolute upper-left Y") - frame[2] - MARGIN,
                                        number("Width") + frame[0] + frame[1] + 2 * MARGIN,
                                        number("Height") + frame[2] + frame[3] + 2 * MARGIN))
        desktop.run(["xdotool", "key", "Escape"])
        time.sleep(0.5)
        # The Fonts page once more in the standard mode, with the sample of the third family.
        typorama.key("ctrl+Tab", "ctrl+Tab", "ctrl+Tab")
        typorama.click(*STANDARD_FONT)
        typorama.click(*FONTS_TAB)
        typorama.click(60, 88)
        time.sleep(0.7)
        save(desktop, out_dir, "fonts-standard", crop)
        # The window rolled up to its caption by the roller's button, left of the minimise button.
        typorama.click(width - 64, 13)
        time.sleep(0.7)
        save(desktop, out_dir, "rolled", (left - MARGIN, top - MARGIN, width + 2 * MARGIN, 26 + 2 * MARGIN))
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
