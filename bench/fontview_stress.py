#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Gives fontview the font files an attacker would: collections of 3,000, 10,000 and 65,535 faces
(the most a collection holds), all sharing the tables of one small font, and a variable font with
1,000 named instances. Each is viewed and printed to a PDF file under Xvfb with IceWM, and the
table printed tells fontview's peak memory (its resident set's high-water mark, read from /proc),
the time from its start until its window stayed still, and, for printing, from the confirming
Enter until the PDF file was written. A viewer above 200 MB, killed at the ceiling, or not done in
time is marked FAULT.

Usage: fontview_stress.py BUILD_DIR [FONTVIEW]
FONTVIEW is the program to run, BUILD_DIR/bin/fontview unless given.
"""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "fixtures"))
from harness import Desktop, wait_until  # noqa: E402
import make_fonts  # noqa: E402

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
ASCII = list(range(0x20, 0x7F))
BOUND_MB = 200
# A viewer is killed above this, so that a faulty one cannot take the machine's memory.
CEILING_MB = 2048
TIMEOUT_S = 180


def hostile_files(folder):
    ascii_font = make_fonts.rename(make_fonts.subset_of(SOURCE, ASCII), "Tpr Stress")
    files = []
    for count in (3000, 10000, 65535):
        path = os.path.join(folder, f"Collection{count}.ttc")
        with open(path, "wb") as out:
            out.write(make_fonts.many_faces(make_fonts.font_bytes(ascii_font), count))
        files.append((f"collection of {count:,} faces", path))
    path = os.path.join(folder, "Instances1000.ttf")
    make_fonts.many_instances(make_fonts.rename(make_fonts.subset_of(SOURCE, ASCII), "Tpr Stress Variable"),
                              1000).save(path)
    files.append(("variable font of 1,000 named instances", path))
    return files


def memory_kb(pid, field):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


class Watched:
    """fontview started by paintwatch, its memory watched until it ends."""

    def __init__(self, desktop, build, command):
        self.desktop = desktop
        self.started = time.monotonic()
        self.watch = subprocess.Popen([os.path.join(build, "bin", "paintwatch"), "--quiet", "1500", "--timeout",
                                       str(TIMEOUT_S * 1000), "start", *command], env=desktop.env,
                                      stdout=subprocess.PIPE, text=True)
        self.pid = int(wait_until(lambda: subprocess.run(["pgrep", "-P", str(self.watch.pid)], capture_output=True,
                                                         text=True).stdout.split() or None,
                                  what="fontview's start")[0])
        self.peak_kb = 0
        self.killed = False
        self.watching = True
        self.thread = threading.Thread(target=self._watch)
        self.thread.start()

    def _watch(self):
        while self.watching and os.path.exists(f"/proc/{self.pid}"):
            self.peak_kb = max(self.peak_kb, memory_kb(self.pid, "VmHWM"))
            if memory_kb(self.pid, "VmRSS") > CEILING_MB * 1024:
                self.killed = True
                subprocess.run(["kill", "-9", str(self.pid)])
                self.watch.terminate()  # nothing will paint
            time.sleep(0.02)

    def painted(self):
        """Seconds from the start until the screen stayed still; None when it never did."""
        out = self.watch.communicate()[0]
        values = dict(field.split("=") for field in out.split() if "=" in field)
        last = float(values.get("last", -1))
        return None if last < 0 or self.killed or last >= TIMEOUT_S * 1000 else last / 1000

    def window(self):
        found = self.desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)], check=False).split()
        return found[-1] if found else None

    def end(self):
        self.peak_kb = max(self.peak_kb, memory_kb(self.pid, "VmHWM"))
        self.watching = False
        self.thread.join()
        subprocess.run(["kill", "-9", str(self.pid)], stderr=subprocess.DEVNULL)
        return self.peak_kb / 1024


def finished_pdf(documents):
    for sheet in glob.glob(os.path.join(documents, "*.pdf")):
        with open(sheet, "rb") as pdf:
            if pdf.read().rstrip().endswith(b"%%EOF"):
                return sheet
    return None


def view(desktop, build, fontview, path):
    viewer = Watched(desktop, build, [fontview, path])
    painted = viewer.painted()
    return viewer.end(), painted


def print_to_pdf(desktop, build, fontview, path, documents):
    viewer = Watched(desktop, build, [fontview, "/p", path])
    window = viewer.painted() is not None and viewer.window()
    written = None
    if window:
        desktop.run(["xdotool", "windowactivate", "--sync", window, "key", "Return"])
        time.sleep(1)
        confirmed = time.monotonic()
        desktop.run(["xdotool", "key", "Return"])
        try:
            wait_until(lambda: finished_pdf(documents) or viewer.killed, timeout=TIMEOUT_S, what="the PDF file")
            written = None if viewer.killed else time.monotonic() - confirmed
        except TimeoutError:
            pass
    return viewer.end(), written


def cell(peak, seconds):
    fault = peak > BOUND_MB or seconds is None
    shown = f">{CEILING_MB}" if peak > CEILING_MB else f"{peak:.0f}"
    time_shown = "-" if seconds is None else f"{seconds:.1f}"
    return f"{shown:>7} MB {time_shown:>6} s{'  FAULT' if fault else '':7}", fault


def main(build, fontview):
    folder = tempfile.mkdtemp(prefix="tpr-fontview-stress-")
    desktop = Desktop(still_taskbar=True)
    try:
        documents = os.path.join(folder, "documents")
        os.makedirs(documents)
        desktop.env.update(QT_QPA_PLATFORM="xcb", XDG_DOCUMENTS_DIR=documents, LC_ALL="C.UTF-8")
        fonts_conf = os.path.join(build, "fixtures", "fonts.conf")
        if os.path.exists(fonts_conf):
            desktop.env["FONTCONFIG_FILE"] = fonts_conf
        files = hostile_files(folder)
        print(f"{'file':42} {'size':>8}   {'view: peak, painted':26} {'print: peak, PDF written':26}")
        faults = 0
        for what, path in files:
            viewed = cell(*view(desktop, build, fontview, path))
            printed = cell(*print_to_pdf(desktop, build, fontview, path, documents))
            for sheet in glob.glob(os.path.join(documents, "*")):
                os.remove(sheet)
            faults += viewed[1] + printed[1]
            print(f"{what:42} {os.path.getsize(path) // 1024:>5} KB   {viewed[0]:26} {printed[0]:26}", flush=True)
        print(f"bound {BOUND_MB} MB; {faults} FAULT" + ("" if faults == 1 else "S"))
        return 1 if faults else 0
    finally:
        desktop.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build_dir = os.path.abspath(sys.argv[1])
    sys.exit(main(build_dir, os.path.abspath(sys.argv[2]) if len(sys.argv) == 3 else
                  os.path.join(build_dir, "bin", "fontview")))
