#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Stresses the settings store as a careless world would, with the store_writer helper, and
prints what it found: writers killed with SIGKILL in the middle of their writes, two writers at
the same time, damaged store files, and pipes, devices, links and big files put in the place of
the store and the measures cache, with what the real program took to show its tray icon and to
end, and the most memory it held.

Usage: store_stress.py BUILD_DIR [KILLS]
"""

import glob
import os
import random
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import Desktop, Typorama, wait_until  # noqa: E402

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
    "900 KB": (HEADER + b"[HKEY_CURRENT_USER\\Software\\Big]\n\"big\"=\"" + b"x" * (900 << 10) + b"\"\n\n" + OTHER, 0),
    "a truncated last line": (HEADER + OTHER + b"[HKEY_CURRENT_USER\\Software\\Cut]\n\"c\"=\"unfinished", 1),
}


def leftovers(path):
    return [name for name in os.listdir(os.path.dirname(path))
            if re.fullmatch(r"user\.reg\.(typorama-new-[A-Za-z0-9]{6}|lock(\.rmlock)+)", name)]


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


def big_store(size):
    return HEADER + b"[HKEY_CURRENT_USER\\Software\\Big]\n\"big\"=\"" + b"x" * size + b"\"\n\n" + OTHER


def describe(path):
    """What is at path, to tell whether the program changed it: a folder by its entries."""
    try:
        status = os.lstat(path)
    except FileNotFoundError:
        return "nothing"
    if stat.S_ISLNK(status.st_mode):
        return "a link to " + os.readlink(path)
    if stat.S_ISDIR(status.st_mode):
        return sorted(os.listdir(path))
    head = b""
    if stat.S_ISREG(status.st_mode):
        with open(path, "rb") as contents:
            head = contents.read(64)
    return (stat.S_IFMT(status.st_mode), stat.S_IMODE(status.st_mode), status.st_size, head)


def make_device(path):
    """A device node of the run's own, as /dev/zero is; False where only root may make one."""
    try:
        os.mknod(path, 0o600 | stat.S_IFCHR, os.makedev(1, 5))
        return True
    except PermissionError:
        return False


def write_file(path, contents):
    with open(path, "wb") as out:
        out.write(contents)
    return True


def link_to(target, made, link):
    """A link at link to target, which made makes; False where it cannot be made."""
    if made(target) is False:
        return False
    os.symlink(target, link)
    return True


def link_folder(target, folder):
    os.rmdir(folder)
    os.makedirs(target)
    os.symlink(target, folder)


# What each case puts in the place of the store (STORE) or the measures cache (CACHE), in a folder
# of its own (FOLDER); which paths must stay as they were ("store" or a name in FOLDER); whether the
# program's settings must be in the store after it ended.
PLANTED = {
    "a pipe as the store": (lambda store, cache, folder: os.mkfifo(store), ["store"], False),
    "a device as the store": (lambda store, cache, folder: make_device(store), ["store"], False),
    "the store linked to an empty file": (
        lambda store, cache, folder: link_to(f"{folder}/decoy", lambda path: write_file(path, b""), store),
        ["decoy"], True),
    "the store linked to a device": (
        lambda store, cache, folder: link_to(f"{folder}/decoy", make_device, store), ["decoy"], True),
    "the store linked to a pipe": (
        lambda store, cache, folder: link_to(f"{folder}/decoy", os.mkfifo, store), ["decoy"], True),
    "a store of 1 MiB, the largest read": (
        lambda store, cache, folder: write_file(store, big_store((1 << 20) - 200)), [], True),
    "a store of 50 MB": (lambda store, cache, folder: write_file(store, big_store(50 << 20)), ["store"], False),
    "a pipe as the measures cache": (lambda store, cache, folder: os.mkfifo(cache), [], True),
    "the measures cache linked to /dev/zero": (
        lambda store, cache, folder: os.symlink("/dev/zero", cache), [], True),
    "the measures cache linked to a file": (
        lambda store, cache, folder: link_to(f"{folder}/decoy", lambda path: write_file(path, b"the user's"), cache),
        ["decoy"], True),
    "the measures cache's folder linked elsewhere": (
        lambda store, cache, folder: link_folder(f"{folder}/elsewhere", os.path.dirname(cache)), ["elsewhere"], True),
}


def peak_memory(pid):
    with open(f"/proc/{pid}/status") as status:
        return int(re.search(r"VmHWM:\s+(\d+)", status.read()).group(1)) // 1024


def planted_run(desktop, typorama, what, plant, kept, settled):
    """Starts the program on what plant put in place, ends it with SIGTERM and tells how it went."""
    folder = tempfile.mkdtemp(prefix="tpr-stress-")
    store = os.path.join(folder, "config", "typorama", "user.reg")
    cache = os.path.join(folder, "cache", "typorama", "face-measures")
    os.makedirs(os.path.dirname(store))
    os.makedirs(os.path.dirname(cache))
    if plant(store, cache, folder) is False:
        print(f"{what}: left out (only root may make a device)")
        shutil.rmtree(folder)
        return 0
    paths = [store if name == "store" else os.path.join(folder, name) for name in kept]
    before = [describe(path) for path in paths]
    started = time.monotonic()
    program = None
    try:
        program = Typorama(desktop, None, typorama,
                           XDG_CONFIG_HOME=f"{folder}/config", XDG_CACHE_HOME=f"{folder}/cache")
        wait_until(program.tray_icon, timeout=20, what="the tray icon")
        shown = time.monotonic() - started
        time.sleep(3)  # the faces measured and the cache written
        memory = peak_memory(program.process.pid)
        asked = time.monotonic()
        program.send_signal(signal.SIGTERM)
        program.wait_exit(timeout=30)
        ended = time.monotonic() - asked
    except (TimeoutError, subprocess.TimeoutExpired):
        shown = ended = memory = None
    finally:
        if program:
            program.close()
    after = [describe(path) for path in paths]
    saved = os.path.isfile(store) and b"Typorama" in open(store, "rb").read()
    shutil.rmtree(folder)
    fault = shown is None or shown > 2 or ended > 2 or before != after or saved != settled
    print(f"{what}: " + ("hangs" if shown is None else
                         f"tray icon after {shown * 1000:.0f} ms, ended {ended * 1000:.0f} ms after SIGTERM, "
                         f"{memory} MiB at most")
          + f", {'left as it was' if before == after else 'CHANGED'}"
          + f", settings {'saved' if saved else 'not saved'}{'  <-- FAULT' if fault else ''}")
    return int(fault)


def planted_files(build):
    """The real program on each planted file, in a virtual desktop."""
    os.environ.setdefault("TPR_FIXTURES", os.path.join(build, "fixtures"))
    typorama = os.path.join(build, "bin", "typorama")
    desktop = Desktop()
    try:
        return sum(planted_run(desktop, typorama, what, plant, kept, settled)
                   for what, (plant, kept, settled) in PLANTED.items())
    finally:
        desktop.close()


def main(build, kills=1000):
    writer = os.path.join(build, "bin", "store_writer")
    with tempfile.TemporaryDirectory() as folder:
        faults = kills_during_writes(writer, folder, int(kills)) + two_writers(writer, folder) + \
            damaged_stores(writer, folder)
    faults += planted_files(build)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
