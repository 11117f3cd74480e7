#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Typorama installed like any other program: the install rules' tree, its desktop entry and
AppStream data as Debian's validators judge them, its manual pages as man reads them, and the
Debian package made from them as lintian judges it."""

import gzip
import os
import shutil
import subprocess
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

BUILD = os.environ["TPR_BUILD"]
APP_ID = "example.quillfen.Typorama"
VIEWER_ID = "example.quillfen.Fontview"
FONT_TYPES = ["font/ttf", "font/otf", "font/collection", "font/woff", "font/woff2", "application/x-font-ttf",
              "application/x-font-otf", "application/x-font-type1", "application/x-font-bdf", "application/x-font-pcf"]
# What an installation holds, below its prefix.
TREE = [
    "bin/typorama",
    "bin/fontview",
    "share/typorama/tpr.hlp",
    "share/typorama/translations/typorama_de.qm",
    f"share/applications/{APP_ID}.desktop",
    f"share/applications/{VIEWER_ID}.desktop",
    f"share/typorama/autostart/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    "share/man/man1/typorama.1.gz",
    "share/man/man1/fontview.1.gz",
    "share/doc/typorama/copyright",
    "share/doc/typorama/changelog.gz",
] + [f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png" for size in (16, 22, 32, 48, 64)]


def run(command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


class Packaging(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="tpr-install-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def assert_tree(self, prefix):
        for path in TREE:
            self.assertTrue(os.path.isfile(os.path.join(prefix, path)), path)
        for program in ("bin/typorama", "bin/fontview"):
            self.assertTrue(os.access(os.path.join(prefix, program), os.X_OK), program)

    def test_the_installation_passes_the_desktops_validators(self):
        prefix = os.path.join(self.folder, "prefix")
        run(["cmake", "--install", BUILD, "--prefix", prefix])
        self.assert_tree(prefix)
        run(["appstreamcli", "validate", "--no-net", os.path.join(prefix, "share/metainfo", f"{APP_ID}.metainfo.xml")])
        entries = {
            APP_ID: ["GenericName=Font Browser", "Categories=Graphics;Viewer;", "Exec=typorama", f"Icon={APP_ID}",
                     "StartupNotify=false", "StartupWMClass=Typorama"],
            # Out of the menus, offered for font files.
            VIEWER_ID: ["Exec=fontview %f", "NoDisplay=true", "Categories=Graphics;Viewer;", "StartupWMClass=fontview",
                        "MimeType=" + "".join(f"{kind};" for kind in FONT_TYPES)],
        }
        for name, lines in entries.items():
            with self.subTest(entry=name):
                path = os.path.join(prefix, "share/applications", f"{name}.desktop")
                run(["desktop-file-validate", path])
                with open(path) as entry:
                    text = entry.read()
                for line in lines:
                    self.assertIn(line + "\n", text)

    def test_an_installation_makes_fontview_the_program_for_font_files(self):
        prefix = os.path.join(self.folder, "prefix")
        run(["cmake", "--install", BUILD, "--prefix", prefix])
        # Only the installation's folders, none of the machine's or the user's.
        home = os.path.join(self.folder, "home")
        env = {"PATH": os.environ["PATH"], "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
               "XDG_CONFIG_DIRS": os.path.join(home, ".config"), "XDG_DATA_HOME": os.path.join(home, ".local/share"),
               "XDG_DATA_DIRS": os.path.join(prefix, "share")}
        for kind in FONT_TYPES:
            with self.subTest(type=kind):
                self.assertEqual(run(["xdg-mime", "query", "default", kind], env=env).strip(), f"{VIEWER_ID}.desktop")

    def test_man_reads_the_manual_pages(self):
        prefix = os.path.join(self.folder, "prefix")
        run(["cmake", "--install", BUILD, "--prefix", prefix])
        for program in ("typorama", "fontview"):
            with self.subTest(program=program):
                page = subprocess.run(["man", "--warnings", "-l", os.path.join(prefix, f"share/man/man1/{program}.1.gz")],
                                      capture_output=True, text=True, env=dict(os.environ, MANPAGER="cat", MANWIDTH="80"))
                self.assertEqual((page.returncode, page.stderr), (0, ""))
                for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "ENVIRONMENT", "FILES"):
                    self.assertIn("\n" + heading + "\n", page.stdout)
                self.assertIn(f"{program} - ", page.stdout)

    def test_the_debian_package_holds_the_installation(self):
        packages = os.path.join(self.folder, "packages")
        run(["cpack", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-G", "DEB", "-B", packages])
        [package] = [name for name in os.listdir(packages) if name.endswith(".deb")]
        self.assertRegex(package, r"^typorama_[0-9.]+_[a-z0-9]+\.deb$")
        package = os.path.join(packages, package)
        root = os.path.join(self.folder, "root")
        run(["dpkg-deb", "-x", package, root])
        self.assert_tree(os.path.join(root, "usr"))
        depends = run(["dpkg-deb", "-f", package, "Depends"])
        for library in ("libqt6widgets6", "libqt6printsupport6", "libfontconfig1", "libfreetype6", "qt6-qpa-plugins"):
            self.assertIn(library, depends)
        self.assertIn("xdg-utils", run(["dpkg-deb", "-f", package, "Recommends"]), "xdg-open opens the About links")
        self.assertFalse(os.path.exists(os.path.join(root, "usr/share/applications/mimeinfo.cache")),
                         "the package manager's trigger makes the table of programs per file type")
        # The program asks Qt's platform font database to read its fonts again, which binds it to
        # the Qt it was built with.
        self.assertRegex(depends, r"qt6-base-abi \(= [0-9.]+\)")
        self.assertNotIn("not stripped", run(["file", os.path.join(root, "usr/bin/typorama")]))
        self.assert_history_reaches(run(["dpkg-deb", "-f", package, "Version"]).strip(), os.path.join(root, "usr"))
        lintian = subprocess.run(["lintian", "--display-info", "--fail-on", "error,warning", package],
                                 capture_output=True, text=True)
        self.assertEqual(lintian.returncode, 0, lintian.stdout)
        # Built with Debian's hardening flags: fortified functions, relocations read-only and bound at once.
        self.assertNotIn("hardening-", lintian.stdout)

    def assert_history_reaches(self, version, prefix):
        """The changelog and the AppStream data tell of the package's version as their newest release."""
        changelog = os.path.join(self.folder, "changelog")
        with gzip.open(os.path.join(prefix, "share/doc/typorama/changelog.gz")) as packed, open(changelog, "wb") as out:
            out.write(packed.read())
        self.assertEqual(run(["dpkg-parsechangelog", "-l", changelog, "-S", "Version"]).strip(), version)
        metainfo = ElementTree.parse(os.path.join(prefix, "share/metainfo", f"{APP_ID}.metainfo.xml"))
        self.assertEqual(metainfo.find("releases/release").get("version"), version)
        released = run(["dpkg-parsechangelog", "-l", changelog, "-S", "Timestamp"]).strip()
        self.assertEqual(metainfo.find("releases/release").get("date"),
                         time.strftime("%Y-%m-%d", time.gmtime(int(released))), "the release's own date")


if __name__ == "__main__":
    unittest.main(verbosity=2)
