#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Gives the real programs, under Xvfb with IceWM, font files that change, hang or lie, and prints
what they did:
- pipes and devices in the user's fonts folder, at start and put there while the program runs:
  the time to the tray icon, whether a font installed after them comes into the list, the time
  from SIGTERM to the end and the most memory held;
- a font shown in the list while its file is cut short, emptied, rewritten shorter, replaced and
  removed, round after round, the window stepping through its pages meanwhile;
- fontview killed with SIGKILL at a random moment of the install of a 300 MB font: what it left;
- hundreds of hostile fonts (hostile_fonts.py: bytes flipped, files cut short, absurd table
  offsets and counts) installed through the program's installer while the AddressSanitizer build
  of Typorama runs and shows them: crashes and sanitizer reports.
A line that breaks a promise ends in FAULT, and the exit status is 1.

Usage: font_files_stress.py BUILD_DIR SANITIZE_BUILD_DIR [HOSTILE_COUNT]
"""

import glob
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
sys.path.insert(0, HERE)
from harness import Desktop, Typorama, wait_until  # noqa: E402
import hostile_fonts  # noqa: E402
from store_stress import make_device  # noqa: E402

# The list's first row, in window coordinates (fixture fonts, 242 x 430).
FIRST_ROW = (60, 36)


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        return int(re.search(r"VmHWM:\s+(\d+)", status.read()).group(1)) // 1024


def user_folder(fixtures):
    """A folder for XDG_DATA_HOME, its fonts folder, and a configuration of the fixture fonts and,
    as on a desktop, that fonts folder."""
    folder = tempfile.mkdtemp(prefix="tpr-fontstress-")
    fonts = os.path.join(folder, "data", "fonts")
    os.makedirs(fonts)
    conf = os.path.join(folder, "fonts.conf")
    with open(conf, "w") as out:
        out.write(f'<?xml version="1.0"?>\n<fontconfig>\n  <cachedir>{folder}/fontcache</cachedir>\n'
                  f'  <include>{fixtures}/fonts.conf</include>\n  <dir prefix="xdg">fonts</dir>\n</fontconfig>\n')
    return folder, fonts, conf


def lists(program, letters, family):
    """Whether the list selects family for the letters typed into it, by its Copy Name."""
    program.click(*FIRST_ROW)
    time.sleep(1.0)  # a pause starts a new search
    program.desktop.run(["xdotool", "type", "--window", program.window, letters])
    program.key("ctrl+c")
    return program.clipboard().strip() == family


def end_by_sigterm(program):
    """Seconds from SIGTERM to the end, or None where it did not end within 10 s."""
    asked = time.monotonic()
    program.send_signal(signal.SIGTERM)
    try:
        program.wait_exit(timeout=10)
    except subprocess.TimeoutExpired:
        return None
    return time.monotonic() - asked


PLANTED = {
    "a pipe x.ttf in the fonts folder at start": (lambda fonts: os.mkfifo(os.path.join(fonts, "x.ttf")), False),
    "a pipe three folders down at start": (lambda fonts: (os.makedirs(os.path.join(fonts, "a/b/c")),
                                                          os.mkfifo(os.path.join(fonts, "a/b/c/x.otf"))), False),
    "a link z.ttf to /dev/zero at start": (lambda fonts: os.symlink("/dev/zero", os.path.join(fonts, "z.ttf")), False),
    "a device node d.ttf at start": (lambda fonts: make_device(os.path.join(fonts, "d.ttf")), False),
    "a pipe x.ttf put in while running": (lambda fonts: os.mkfifo(os.path.join(fonts, "x.ttf")), True),
}


def planted_run(desktop, typorama, fixtures, spare, what, plant, later):
    folder, fonts, conf = user_folder(fixtures)
    if not later and plant(fonts) is False:
        print(f"{what}: left out (only root may make a device)")
        shutil.rmtree(folder)
        return 0
    started = time.monotonic()
    program = None
    shown = ended = memory = None
    followed = False
    try:
        program = Typorama(desktop, None, typorama, FONTCONFIG_FILE=conf, XDG_DATA_HOME=f"{folder}/data")
        wait_until(program.tray_icon, timeout=20, what="the tray icon")
        shown = time.monotonic() - started
        if later:
            plant(fonts)
            time.sleep(1.0)  # the folder's watch reads the fonts again
        shutil.copy(spare, os.path.join(fonts, "TprSpare.ttf"))
        program.open()
        try:
            wait_until(lambda: lists(program, "tpr sp", "Tpr Spare"), timeout=20)
            followed = True
        except TimeoutError:
            pass
        memory = peak_mib(program.process.pid)
        ended = end_by_sigterm(program)
    except TimeoutError:
        pass
    finally:
        if program:
            program.close()
    shutil.rmtree(folder, ignore_errors=True)
    fault = shown is None or shown > 5 or not followed or ended is None or ended > 2
    print(f"{what}: " + ("no tray icon in 20 s" if shown is None else
                         f"tray icon after {shown * 1000:.0f} ms, a font installed after it "
                         f"{'in the list' if followed else 'NOT in the list'}, "
                         + ("no end within 10 s of SIGTERM" if ended is None else
                            f"ended {ended * 1000:.0f} ms after SIGTERM") + f", {memory} MiB at most")
          + ("  <-- FAULT" if fault else ""))
    return int(fault)


def change(path, how, spare, short):
    """Changes the font file at path as a re-save, a sync tool, truncate or rm would."""
    if how == "cut short":
        os.truncate(path, 1000)
    elif how == "emptied":
        os.truncate(path, 0)
    elif how == "rewritten shorter":
        with open(short, "rb") as source, open(path, "wb") as out:  # cp over it: in place
            out.write(source.read())
    elif how == "replaced":
        shutil.copy(short, path + ".new")
        os.rename(path + ".new", path)
    elif how == "removed":
        os.remove(path)
    elif how == "restored":
        with open(spare, "rb") as source, open(path, "wb") as out:
            out.write(source.read())


def changed_while_shown(desktop, typorama, fixtures, spare, rounds):
    """A shown font's file changed round after round while the window steps through its pages."""
    folder, fonts, conf = user_folder(fixtures)
    shown = os.path.join(fonts, "TprSpare.ttf")
    shutil.copy(spare, shown)
    short = os.path.join(fixtures, "fonts", "TprGreekOnly.ttf")
    program = Typorama(desktop, None, typorama, FONTCONFIG_FILE=conf, XDG_DATA_HOME=f"{folder}/data")
    rng = random.Random(37)
    changes = 0
    alive = True
    try:
        program.open()
        wait_until(lambda: lists(program, "tpr sp", "Tpr Spare"), timeout=20)
        started = time.monotonic()
        for _ in range(rounds):
            how = rng.choice(["cut short", "emptied", "rewritten shorter", "replaced", "removed"])
            change(shown, how, spare, short)
            changes += 1
            # The Information page, a step of its character and of its size bar (through their
            # labels' accelerators), and back to the list, a row down and up again.
            program.key("ctrl+Tab", "alt+c", "Right", "alt+s", "Right", "ctrl+shift+Tab", "Down", "Up")
            change(shown, "restored", spare, short)
            program.key("ctrl+Tab", "ctrl+shift+Tab")
            if program.process.poll() is not None:
                alive = False
                break
        seconds = time.monotonic() - started
        ended = end_by_sigterm(program) if alive else None
    finally:
        program.close()
        shutil.rmtree(folder, ignore_errors=True)
    fault = not alive or ended is None or ended > 2
    print(f"a shown font cut short, emptied, rewritten, replaced or removed and put back, {changes} times in "
          f"{seconds:.0f} s, the pages stepped through: "
          + ("the program DIED" if not alive else f"alive, ended {ended * 1000:.0f} ms after SIGTERM")
          + ("  <-- FAULT" if fault else ""))
    return int(fault)


def killed_installs(desktop, fontview, fixtures, spare, tries):
    """fontview killed at a random moment after Install was pressed, on a 300 MB font."""
    folder, fonts, conf = user_folder(fixtures)
    big = os.path.join(folder, "Big.ttf")
    with open(spare, "rb") as source, open(big, "wb") as out:
        out.write(source.read() + bytes(300 << 20))  # FreeType reads past what follows the tables
    size = os.path.getsize(big)
    env = dict(desktop.env, XDG_DATA_HOME=f"{folder}/data", FONTCONFIG_FILE=conf, QT_QPA_PLATFORM="xcb")
    rng = random.Random(37)
    peaks = []
    for _ in range(tries):
        viewer = subprocess.Popen([fontview, big], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = wait_until(lambda: desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(viewer.pid),
                                                     "--name", "Font Viewer$"], check=False).split(),
                                timeout=60, what="fontview's window")[0]
            time.sleep(0.3)
            desktop.run(["xdotool", "windowactivate", "--sync", window, "key", "alt+i"])
            time.sleep(rng.uniform(0.0, 1.5))
            peaks.append(peak_mib(viewer.pid))
        finally:
            viewer.kill()
            viewer.wait()
    whole = cut = 0
    for name in os.listdir(fonts):
        if not name.startswith("."):
            if os.path.getsize(os.path.join(fonts, name)) == size:
                whole += 1
            else:
                cut += 1
    partial = [name for name in os.listdir(fonts) if name.startswith(".typorama-install-")]
    # A killed install's copy is cleared by a later install once no live one can be writing it.
    for name in partial:
        os.utime(os.path.join(fonts, name), (time.time() - 120, time.time() - 120))
    subprocess.run([os.path.join(os.path.dirname(fontview), "install_fonts"), spare], env=env,
                   stdout=subprocess.DEVNULL, check=False)
    still = [name for name in os.listdir(fonts) if name.startswith(".typorama-install-")]
    shutil.rmtree(folder, ignore_errors=True)
    fault = cut > 0 or bool(still)
    print(f"fontview killed with SIGKILL at a random moment of {tries} installs of a 300 MB font: "
          f"{whole} whole fonts, {cut} cut short, {len(partial)} copies left under dot names "
          f"({len(still)} after a later install); fontview held at most {max(peaks)} MiB"
          + ("  <-- FAULT" if fault else ""))
    return int(fault)


def hostile_under_asan(desktop, sanitize, fixtures, count):
    """Hostile fonts installed while the ASan build shows the list and the pages."""
    folder, fonts, conf = user_folder(fixtures)
    made = os.path.join(folder, "hostile")
    sources = sorted(glob.glob(os.path.join(fixtures, "fonts", "*.tt[fc]")) +
                     glob.glob(os.path.join(fixtures, "shaping", "*.ttf")))
    hostile_fonts.main(made, count, *sources)
    logs = os.path.join(folder, "sanitizer")
    env = dict(FONTCONFIG_FILE=conf, XDG_DATA_HOME=f"{folder}/data",
               ASAN_OPTIONS=f"detect_leaks=0:halt_on_error=1:log_path={logs}",
               UBSAN_OPTIONS=f"print_stacktrace=1:halt_on_error=1:log_path={logs}")
    program = Typorama(desktop, None, os.path.join(sanitize, "bin", "typorama"), **env)
    installer = os.path.join(sanitize, "bin", "install_fonts")
    installed = 0
    alive = True
    started = time.monotonic()
    try:
        program.open()
        files = sorted(glob.glob(os.path.join(made, "*")))
        for batch in range(0, len(files), 25):
            result = subprocess.run([installer, *files[batch:batch + 25]], env=dict(program.env),
                                    capture_output=True, text=True)
            installed += result.stdout.count("installed as ")
            time.sleep(2.0)  # read again, measured
            program.key("ctrl+Home", "Next", "Next", "Next", "ctrl+Tab", "Right", "ctrl+shift+Tab")
            if program.process.poll() is not None:
                alive = False
                break
        ended = end_by_sigterm(program) if alive else None
    finally:
        program.close()
    reports = glob.glob(logs + "*")
    seconds = time.monotonic() - started
    shutil.rmtree(folder, ignore_errors=True)
    fault = not alive or bool(reports) or ended is None
    print(f"{count} hostile fonts (flipped bytes, cut files, absurd table offsets and counts), {installed} of "
          f"them taken as fonts and installed, live, under AddressSanitizer and UBSan, in {seconds:.0f} s: "
          + ("the program DIED" if not alive else "0 crashes") + f", {len(reports)} sanitizer reports"
          + ("  <-- FAULT" if fault else ""))
    return int(fault)


def main(build, sanitize, hostile=300):
    fixtures = os.path.join(build, "fixtures")
    os.environ.setdefault("TPR_FIXTURES", fixtures)
    spare = os.path.join(fixtures, "spare", "TprSpare.ttf")
    typorama = os.path.join(build, "bin", "typorama")
    desktop = Desktop()
    try:
        faults = sum(planted_run(desktop, typorama, fixtures, spare, what, plant, later)
                     for what, (plant, later) in PLANTED.items())
        faults += changed_while_shown(desktop, typorama, fixtures, spare, 40)
        faults += killed_installs(desktop, os.path.join(build, "bin", "fontview"), fixtures, spare, 10)
        faults += hostile_under_asan(desktop, sanitize, fixtures, int(hostile))
    finally:
        desktop.close()
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
