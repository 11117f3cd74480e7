#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window under dark palettes as qt6ct gives them to Qt (its own darker scheme, and Fusion's
dark palette as a scheme of qt6ct's): the sample text and the About page's links read on their
backgrounds (contrast at least 4.5:1, from the pixels on the screen), and a picture of every page
is taken, into TPR_SCREENSHOTS when it names a folder."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from harness import DesktopTest  # noqa: E402
from test_fonts_page import STANDARD_FONT  # noqa: E402

# The tabs along the bottom edge, in window coordinates, and the page each opens.
TABS = {"fonts": (27, 389), "information": (80, 389), "options": (140, 389), "about": (190, 389)}
# Bands of the window that hold one text each on its background: the sample's line, and the two links.
SAMPLE = (12, 300, 210, 40)
LINKS = {"homepage": (20, 138, 200, 16), "e-mail": (20, 176, 170, 16)}
# Qt's roles in the order qt6ct writes them: WindowText, Button, Light, Midlight, Dark, Mid, Text,
# BrightText, ButtonText, Base, Window, Shadow, Highlight, HighlightedText, Link, LinkVisited,
# AlternateBase, NoRole, ToolTipBase, ToolTipText, PlaceholderText.
FUSION_DARK = ("#ffffffff, #ff353535, #ff505050, #ff424242, #ff232323, #ff2c2c2c, #ffffffff, #ffff0000, #ffffffff, "
               "#ff2a2a2a, #ff353535, #ff141414, #ff2a82da, #ff232323, #ff2a82da, #ff8a5ad8, #ff353535, #ff000000, "
               "#ffffffff, #ff353535, #ff7f7f7f")


def luminance(red, green, blue):
    """WCAG 2's relative luminance of an sRGB colour of 8-bit channels."""
    linear = [c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in (red, green, blue)]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


class DarkPalette(DesktopTest):
    def start_under(self, scheme):
        """The program under qt6ct with the colour scheme of that file, its window open."""
        config = tempfile.mkdtemp(prefix="tpr-qt6ct-")
        os.makedirs(os.path.join(config, "qt6ct"))
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as out:
            out.write(f"[Appearance]\ncolor_scheme_path={scheme}\ncustom_palette=true\nstyle=Fusion\n")
        program = self.start(XDG_CONFIG_HOME=config, QT_QPA_PLATFORMTHEME="qt6ct")
        self.addCleanup(subprocess.run, ["rm", "-rf", config])
        program.open()
        return program

    def contrast(self, program, band):
        """The contrast of the lightest and the darkest pixel in band of the window."""
        left, top, _, _ = program.geometry()
        x, y, width, height = band
        with tempfile.TemporaryDirectory() as folder:
            shot = os.path.join(folder, "band.png")
            self.desktop.screenshot(shot, (left + x, top + y, width, height))
            pixels = subprocess.run(["convert", shot, "txt:-"], capture_output=True, text=True).stdout
        values = [luminance(*map(int, colour)) for colour in re.findall(r"\((\d+),(\d+),(\d+)", pixels)]
        return (max(values) + 0.05) / (min(values) + 0.05)

    def picture(self, program, name):
        folder = os.environ.get("TPR_SCREENSHOTS")
        if not folder:
            return
        left, top, width, height = program.geometry()
        self.desktop.picture(os.path.join(folder, f"{name}.png"), (left - 12, top - 12, width + 24, height + 24))

    def test_the_sample_and_the_links_read_on_every_dark_palette(self):
        with tempfile.NamedTemporaryFile("w", prefix="tpr-fusion-dark-", suffix=".conf", delete=False) as fusion:
            fusion.write("[ColorScheme]\n" + "".join(f"{group}_colors={FUSION_DARK}\n"
                                                     for group in ("active", "inactive", "disabled")))
        self.addCleanup(os.unlink, fusion.name)
        for name, scheme in (("darker", "/usr/share/qt6ct/colors/darker.conf"), ("fusion-dark", fusion.name)):
            with self.subTest(scheme=name):
                program = self.start_under(scheme)
                shown = None  # the Fonts page shows first: its tab changes nothing
                for page in ("fonts", "information", "options"):
                    program.click(*TABS[page])
                    shown = program.drawn(shown)
                    self.picture(program, f"dark-{name}-{page}")
                program.click(*STANDARD_FONT)
                program.click(*TABS["fonts"])
                shown = program.drawn(shown)
                self.picture(program, f"dark-{name}-fonts-standard")
                self.assertGreaterEqual(self.contrast(program, SAMPLE), 4.5, "the sample text")
                program.click(*TABS["about"])
                program.drawn(shown)
                self.picture(program, f"dark-{name}-about")
                for link, band in LINKS.items():
                    self.assertGreaterEqual(self.contrast(program, band), 4.5, f"the {link} link")
                program.click_close_button()
                self.assertEqual(program.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
