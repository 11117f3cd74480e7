#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Stresses the settings store as a careless world would, with the store_writer helper, and
prints what it found: writers killed with SIGKILL in the middle of their writes, two writers at
the same time, and damaged store files.

Usage: store_stress.py BUILD_DIR [KILLS]
"""

import glob
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

HEADER = b"Windows Registry Editor Version 5.00\n\n"
OTHER = b"[HKEY_CURRENT_USER\\Software\\Other]\n\"kept\"=\"yes\"\n\n"
DAMAGED = {
    "a sound store": (HEADER + OTHER, 0),
    "a line of garbage": (HEADER + b"garbage\n" + OTHER, 1),
    "bad UTF-8": (HEADER + b"[HKEY_CURRENT_USER\\Software\\Bad]\n\"b\"=\"\xff\"\n\n" + OTHER, 1),
    "no header": (OTHER, 1),
    "30,000 values of another program": (
        HEADER + b"[HKEY_CURRENT_USER\\Software\\Many]\n"
        + b"".join(b'"v%d"=dword:00000001\n' % i for i in range(30000)) + b"\n" + OTHER, 0),
    "20 MB": (HEADER + b"[HKEY_CURRENT_USER\\Software\\Big]\n\"big\"=\"" + b"x" * (20 << 20) + b"\"\n\n" + OTHER, 0),
    "a truncated last line": (HEADER + OTHER + b"[HKEY_CURRENT_USER\\Software\\Cut]\n\"c\"=\"unfinished", 1),
}


def leftovers(path):
    return [name for name in os.listdir(os.path.dirname(path))
            if re.fullmatch(r"user\.reg\.([A-Za-z0-9]{6}|lock\.rmlock.*)", name)]


def sound(writer, path):
    return subprocess.run([writer, "check", path], capture_output=True).returncode == 0


def count(writer, path):
    return int(subprocess.run([writer, "check", path], capture_output=True, text=True).stdout.strip() or 0)


def kills_during_writes(writer, folder, kills):
    path = os.path.join(folder, "killed", "user.reg")
    torn = 0
    started = time.monotonic()
    for _ in range(kills):
        process = subprocess.Popen([writer, "write", path, "k", "1000"], stderr=subprocess.DEVNULL)
        time.sleep(random.uniform(0.0, 0.04))
        process.send_signal(signal.SIGKILL)
        process.wait()
        if os.path.exists(path) and not sound(writer, path):
            torn += 1
    seconds = time.monotonic() - started
    left = len(leftovers(path))
    subprocess.run([writer, "write", path, "after", "1"], check=True)
    print(f"kill -9 during writes: {kills} kills in {seconds:.0f} s, {torn} torn files, "
          f"{left} leftover files before the next write, {len(leftovers(path))} after it")
    return torn


def two_writers(writer, folder):
    path = os.path.join(folder, "two", "user.reg")
    writers = [subprocess.Popen([writer, "write", path, prefix, "100"]) for prefix in ("a", "b")]
    for process in writers:
        process.wait()
    lost = 200 + 2 - count(writer, path)  # 100 values and a padding value from each
    print(f"two writers, 100 values each at the same time: {lost} lost")
    return lost


def damaged_stores(writer, folder):
    failures = 0
    for what, (contents, copies) in DAMAGED.items():
        path = os.path.join(folder, re.sub(r"\W+", "-", what), "user.reg")
        os.makedirs(os.path.dirname(path))
        with open(path, "wb") as out:
            out.write(contents)
        runs = [subprocess.run([writer, "write", path, "run", "1"], capture_output=True).returncode for _ in range(3)]
        kept = len(glob.glob(path + ".bad-*"))
        with open(path, "rb") as store:
            held = store.read()
        ok = runs == [0, 0, 0] and kept == copies and b'"kept"="yes"' in held and b'"run0"' in held
        failures += not ok
        print(f"damaged store, {what}: three writes {'succeeded' if runs == [0, 0, 0] else 'failed'}, "
              f"{kept} kept aside, its readable values {'kept' if b'kept' in held else 'LOST'}"
              f"{'' if ok else '  <-- FAULT'}")
    return failures


def main(build, kills=1000):
    writer = os.path.join(build, "bin", "store_writer")
    with tempfile.TemporaryDirectory() as folder:
        faults = kills_during_writes(writer, folder, int(kills)) + two_writers(writer, folder) + \
            damaged_stores(writer, folder)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
