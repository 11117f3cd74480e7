#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures Typorama as a user feels it: the release build under Xvfb with IceWM, timed from
outside the process. Input goes in through XTest; "painted" is the last change of the screen
(the X server's DAMAGE events) before it stays still for a while; "idle" is the last moment the
process, or its GUI thread, was busy (from the scheduler's statistics in /proc); memory is its
resident set and its private dirty memory from /proc.

Collections: COUNT full-size renamed copies of DejaVu Sans (BENCH_COUNT, 5,000 unless set; 20000
for the large case), and, with BENCH_REAL=1, the fonts of Debian's font packages installed on
this machine (make bench-fonts installs them). The offscreen micro-benchmarks of micro_bench
follow.

Usage: run_bench.py BUILD_DIR
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from harness import Desktop, TRAY_ICON_MAX, wait_until  # noqa: E402
from test_first_frame import LIST_AREA, TEXT_PIXELS, ScreenWatch, dark_pixels  # noqa: E402

RUNS = 5
SCREEN = (1024, 768)
TASKBAR = 25  # IceWM's taskbar at the bottom of the screen
PAGE_DOWN, ESCAPE, HOME, BACKSPACE = "ff56", "ff1b", "ff50", "ff08"
# Where the list's filter field and the list's top row are, in window coordinates.
FILTER_FIELD, TOP_ROW = (100, 38), (100, 74)


class Program:
    """Typorama (or the floor program) started in the desktop with the collection's fonts."""

    def __init__(self, bench, executable, area=None):
        self.bench = bench
        out = bench.watch(["start", executable], quiet=700, area=area)
        self.pid = int(out["pid"])
        self.started = out["last"]

    def windows(self):
        found = []
        for window in self.bench.desktop.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                                             check=False).split():
            geometry = self.bench.desktop.run(["xdotool", "getwindowgeometry", "--shell", window], check=False)
            values = dict(line.split("=") for line in geometry.split())
            if "WIDTH" in values:
                found.append((window, int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])))
        return found

    def tray_icon_area(self):
        for _, x, y, width, height in self.windows():
            if width <= TRAY_ICON_MAX and height <= TRAY_ICON_MAX and y > SCREEN[1] - TASKBAR - 10:
                return x, y, width, height
        raise RuntimeError("no tray icon")

    def tray_icon(self):
        x, y, width, height = self.tray_icon_area()
        return x + width // 2, y + height // 2

    def cpu_ticks(self):
        with open(f"/proc/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])

    def memory_mb(self, file, field):
        """A size in kB that a file of the process's /proc folder states, in MB."""
        with open(f"/proc/{self.pid}/{file}") as values:
            for line in values:
                if line.startswith(field + ":"):
                    return int(line.split()[1]) / 1024
        return 0

    def rss_mb(self):
        return self.memory_mb("status", "VmRSS")

    def private_dirty_mb(self):
        """The memory that is the process's alone and written: what it costs the machine."""
        return self.memory_mb("smaps_rollup", "Private_Dirty")

    def wait_idle(self, still=1.0, timeout=600):
        """Waits until the process has used no processor time for still seconds."""
        deadline = time.monotonic() + timeout
        ticks, since = self.cpu_ticks(), time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - since < still:
            time.sleep(0.05)
            now = self.cpu_ticks()
            if now != ticks:
                ticks, since = now, time.monotonic()

    def end(self):
        subprocess.run(["kill", str(self.pid)])
        for _ in range(100):
            if not os.path.exists(f"/proc/{self.pid}"):
                break
            time.sleep(0.05)
        subprocess.run(["kill", "-9", str(self.pid)], stderr=subprocess.DEVNULL)


class Launched(Program):
    """The program started straight from here, without waiting for the screen to settle."""

    def __init__(self, bench, executable):
        self.bench = bench
        self.launched = time.monotonic()
        self.process = subprocess.Popen([executable], env=bench.desktop.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.pid = self.process.pid
        self.started = None

    def end(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def runtime_ns(pid, tid):
    """The processor time a thread has used, from the scheduler's statistics."""
    with open(f"/proc/{pid}/task/{tid}/schedstat") as stat:
        return int(stat.read().split()[0])


def process_runtime_ns(pid):
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            total += runtime_ns(pid, tid)
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return total


def last_busy(samples, since):
    """The end of the last stretch between two samples in which the processor time grew by more
    than half the time that passed, from since, in ms; samples are (time, processor ns)."""
    last = since
    for (t0, cpu0), (t1, cpu1) in zip(samples, samples[1:]):
        if cpu1 - cpu0 > (t1 - t0) * 0.5e9:
            last = t1
    return (last - since) * 1000


class Bench:
    def __init__(self, build, fontconfig_file):
        self.build = build
        self.desktop = Desktop(size=f"{SCREEN[0]}x{SCREEN[1]}", still_taskbar=True)
        self.desktop.env.update(LC_ALL="en_US.UTF-8", QT_QPA_PLATFORM="xcb",
                                XDG_CONFIG_HOME=os.path.join(self.desktop.home, "config"),
                                XDG_CACHE_HOME=os.path.join(self.desktop.home, "cache"))
        if fontconfig_file:
            self.desktop.env["FONTCONFIG_FILE"] = fontconfig_file

    def watch(self, action, quiet=300, ignore_taskbar=False, area=None):
        command = [os.path.join(self.build, "bin", "paintwatch"), "--quiet", str(quiet)]
        if ignore_taskbar:
            command += ["--ignore-below", str(SCREEN[1] - TASKBAR)]
        if area:
            command += ["--area", ",".join(str(v) for v in area)]
        out = subprocess.run(command + [str(a) for a in action], env=self.desktop.env, capture_output=True,
                             text=True, check=True).stdout
        return {key: float(value) for key, value in (field.split("=") for field in out.split())}

    def forget_cache(self):
        shutil.rmtree(os.path.join(self.desktop.home, "cache"), ignore_errors=True)

    def close(self):
        self.desktop.close()


def median(values):
    return statistics.median(values) if values else float("nan")


def tray_icon_place(bench):
    """Where the tray puts an icon: the floor program's."""
    program = Program(bench, os.path.join(bench.build, "bin", "tray_floor"))
    area = program.tray_icon_area()
    program.end()
    return area


def start_times(bench, executable, area):
    """From the start to the last change of the area of the screen before it stays
    still."""
    times = []
    for _ in range(RUNS):
        program = Program(bench, executable, area)
        times.append(program.started)
        program.end()
    return times


def start_to_idle(bench, executable, seconds=6.0):
    """From the start to the last moment the GUI thread (which answers the user), and the whole
    process, were busy: sampled every 2 ms."""
    program = Launched(bench, executable)
    gui, whole = [], []
    deadline = program.launched + seconds
    while time.monotonic() < deadline:
        now = time.monotonic()
        try:
            gui.append((now, runtime_ns(program.pid, program.pid)))
            whole.append((now, process_runtime_ns(program.pid)))
        except FileNotFoundError:
            pass  # not there yet
        time.sleep(0.002)
    program.end()
    return last_busy(gui, program.launched), last_busy(whole, program.launched)


def eager_double_click(bench, executable):
    """A double click on the tray icon as soon as it shows: from the start to the icon, and from
    the click to the window's rows painted."""
    program = Launched(bench, executable)
    deadline = time.monotonic() + 30
    icon = None
    while icon is None and time.monotonic() < deadline:
        try:
            icon = program.tray_icon()
        except RuntimeError:
            time.sleep(0.01)
    shown = (time.monotonic() - program.launched) * 1000
    painted = bench.watch(["click", icon[0], icon[1], 1, 2], quiet=700)
    program.end()
    return shown, painted["first"], painted["last"]


def quickview(bench, program):
    """Right click on the tray icon, then the pointer onto QuickView: the tray menu's and the
    submenu's painting times."""
    x, y = program.tray_icon()
    menu = bench.watch(["click", x, y, 3, 1])["last"]
    _, left, top, width, height = wait_until(lambda: [w for w in program.windows() if w[4] > TRAY_ICON_MAX][-1:],
                                             what="the tray menu")[0]
    # QuickView is the middle one of the menu's three items. Its first opening may measure faces
    # that the background measuring has not reached yet, for seconds: a long quiet time.
    submenu = bench.watch(["move", left + width // 2, top + height // 2], quiet=6000)["last"]
    bench.watch(["key", ESCAPE], quiet=150)
    bench.watch(["key", ESCAPE], quiet=150)
    return menu, submenu


def open_window(bench, program):
    """Double click on the tray icon: the rows painted, and the process idle."""
    x, y = program.tray_icon()
    ticks = []
    done = threading.Event()

    def sample():
        while not done.is_set():
            ticks.append((time.monotonic(), program.cpu_ticks()))
            time.sleep(0.005)
    sampler = threading.Thread(target=sample)
    sampler.start()
    started = time.monotonic()
    painted = bench.watch(["click", x, y, 1, 2], quiet=500)
    time.sleep(0.5)
    done.set()
    sampler.join()
    last_busy = max((t for (t, tick), (_, before) in zip(ticks[1:], ticks) if tick != before), default=started)
    return painted["first"], painted["last"], (last_busy - started) * 1000


def tray_openings(bench, program):
    """Double clicks on the tray icon, the window minimised into the tray again after each, the
    first right after the start: for each, from the click to the first frame that reaches the list
    and to the first that shows rows in it (text), and whether the rows of the first frame were
    those that show once the screen is still."""
    watch = ScreenWatch(bench.desktop)
    openings = []
    try:
        for _ in range(RUNS):
            x, y = wait_until(lambda: [w for w in program.windows() if w[3] <= TRAY_ICON_MAX] and program.tray_icon(),
                              what="the tray icon")
            time.sleep(0.5)
            watch.forget()
            clicked = time.monotonic()
            watch.double_click(x, y)
            window = wait_until(lambda: [w for w in program.windows() if w[3] > TRAY_ICON_MAX], what="the window")[0][0]
            first, seen = watch.first_frame(window, LIST_AREA)
            frame, rows = first, seen
            while dark_pixels(frame) <= TEXT_PIXELS:
                frame, rows = watch.first_frame(window, LIST_AREA)
            time.sleep(1)
            openings.append(((seen - clicked) * 1000, (rows - clicked) * 1000, first == watch.pixels(window, LIST_AREA)))
            bench.desktop.run(["xdotool", "windowminimize", window], check=False)
            wait_until(lambda: not [w for w in program.windows() if w[3] > TRAY_ICON_MAX], what="the window to go")
    finally:
        watch.close()
    return openings


def scroll(bench, program, pages):
    """Page Down from the list's top row, clicked first as a user would, until the list's end."""
    _, left, top, _, _ = [w for w in program.windows() if w[3] > TRAY_ICON_MAX][0]
    bench.watch(["click", left + TOP_ROW[0], top + TOP_ROW[1], 1, 1], quiet=150)
    times = []
    for _ in range(pages):
        out = bench.watch(["key", PAGE_DOWN], quiet=120, ignore_taskbar=True)
        if out["last"] < 0:
            break  # the end of the list: nothing moved
        times.append(out["last"])
    return times


def filter_keys(bench, program):
    """Typing "family 0012" into the list's filter field, clicked first, one key at a time, then
    taking the digits back with Backspace and emptying the field with Escape: each key to the list
    painted. Every family passes "family"; the digits narrow the list down to a few, Backspace
    widens it again, and Escape gives back the whole list."""
    _, left, top, _, _ = [w for w in program.windows() if w[3] > TRAY_ICON_MAX][0]
    bench.watch(["click", left + FILTER_FIELD[0], top + FILTER_FIELD[1], 1, 1], quiet=150)
    typed = [f"{ord(c):x}" for c in "family 0012"]
    keys = typed + [BACKSPACE] * 4
    times = [max(bench.watch(["key", key], quiet=120, ignore_taskbar=True)["last"], 0) for key in keys]
    escape = max(bench.watch(["key", ESCAPE], quiet=120, ignore_taskbar=True)["last"], 0)
    return times, escape


def show_sample_rows(bench, text):
    """Has the next start's list show text in every face rather than the names, as the Options
    page's "the sample text" does, with text as the sample's: written into the store that the last
    run left."""
    store = os.path.join(bench.desktop.home, "config", "typorama", "user.reg")
    with open(store, encoding="utf-8") as stored:
        content = stored.read()
    content = content.replace('"robListNames_Checked"="True"', '"robListNames_Checked"="False"')
    content = content.replace('"robListSample_Checked"="False"', '"robListSample_Checked"="True"')
    content += f'[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama\\.memSample_Lines]\n"Count"="1"\n"Item0"="{text}"\n\n'
    with open(store, "w", encoding="utf-8") as stored:
        stored.write(content)


def measure(build, name, fontconfig_file, families):
    print(f"\n## {name}: {families} families\n")
    bench = Bench(build, fontconfig_file)
    try:
        icon = tray_icon_place(bench)
        floor = start_times(bench, os.path.join(build, "bin", "tray_floor"), icon)
        typorama = os.path.join(build, "bin", "typorama")
        bench.forget_cache()
        Program(bench, typorama).end()  # the first start stores that the program lives in the tray
        starts = start_times(bench, typorama, icon)
        print(f"| start to tray icon painted (median of {RUNS}) | {median(starts):.0f} ms "
              f"(a bare Qt tray icon: {median(floor):.0f} ms) |")
        warm = Program(bench, typorama)  # measures every face and keeps the measures
        warm.wait_idle()
        warm.end()
        idles = [start_to_idle(bench, typorama) for _ in range(RUNS)]
        floor_idles = [start_to_idle(bench, os.path.join(build, "bin", "tray_floor")) for _ in range(RUNS)]
        print(f"| start to idle, GUI thread / whole process, measures cached (median of {RUNS}) "
              f"| {median([i[0] for i in idles]):.0f} / {median([i[1] for i in idles]):.0f} ms "
              f"(a bare Qt tray icon: {median([i[0] for i in floor_idles]):.0f} ms) |")
        eager = [eager_double_click(bench, typorama) for _ in range(RUNS)]
        print(f"| double click as soon as the icon shows ({median([e[0] for e in eager]):.0f} ms after the start): "
              f"first frame / rows painted (median of {RUNS}) | {median([e[1] for e in eager]):.0f} / "
              f"{median([e[2] for e in eager]):.0f} ms |")

        bench.forget_cache()
        program = Program(bench, typorama)
        menu, first = quickview(bench, program)
        print(f"| QuickView, first opening right after the very first start (nothing measured yet), pointer onto "
              f"the item to submenu painted | {first:.0f} ms (the tray menu's first opening, right click to menu "
              f"painted: {menu:.0f} ms) |")
        program.wait_idle()
        print(f"| in the tray once every face is measured: private dirty memory (RSS) "
              f"| {program.private_dirty_mb():.0f} MiB ({program.rss_mb():.0f} MB) |")
        later = [quickview(bench, program)[1] for _ in range(RUNS)]
        print(f"| QuickView, later openings (median of {RUNS}) | {median(later):.0f} ms |")
        program.end()

        program = Program(bench, typorama)
        time.sleep(1)
        menu, cached = quickview(bench, program)
        print(f"| QuickView, first opening of a new start, measures cached | {cached:.0f} ms "
              f"(tray menu {menu:.0f} ms) |")
        first_frame, rows, idle = open_window(bench, program)
        print(f"| double click to the first frame / rows painted / idle | {first_frame:.0f} / {rows:.0f} / "
              f"{idle:.0f} ms |")
        pages = scroll(bench, program, 100000)
        if pages:
            print(f"| Page Down, median / worst page ({len(pages)} pages) | {median(pages):.0f} / "
                  f"{max(pages):.0f} ms |")
            print(f"| whole list by Page Down | {sum(pages) / 1000:.1f} s |")
        print(f"| RSS after scrolling the whole list | {program.rss_mb():.0f} MB |")
        keys, escape = filter_keys(bench, program)
        print(f"| a key typed into the filter, to the list painted: median / worst of {len(keys)} keys | "
              f"{median(keys):.0f} / {max(keys):.0f} ms (Escape, back to the whole list: {escape:.0f} ms) |")
        window = [w for w in program.windows() if w[3] > TRAY_ICON_MAX][0][0]
        bench.desktop.run(["xdotool", "windowminimize", window], check=False)
        time.sleep(2)
        print(f"| once the window is minimised into the tray: private dirty memory (RSS) "
              f"| {program.private_dirty_mb():.0f} MiB ({program.rss_mb():.0f} MB) |")
        program.end()

        program = Program(bench, typorama)
        time.sleep(1)
        openings = tray_openings(bench, program)
        later = openings[1:]
        print(f"| double click on the tray icon, the first opening after the start: to the list's first frame / "
              f"to its rows | {openings[0][0]:.0f} / {openings[0][1]:.0f} ms |")
        print(f"| the same, later openings (median of {len(later)}) | {median([o[0] for o in later]):.0f} / "
              f"{median([o[1] for o in later]):.0f} ms |")
        print(f"| openings whose first frame held the rows of the still screen | "
              f"{sum(o[2] for o in openings)} of {RUNS} |")
        program.end()

        show_sample_rows(bench, "Őrült kép 1234")
        program = Program(bench, typorama)
        time.sleep(1)
        _, rows, _ = open_window(bench, program)
        pages = scroll(bench, program, 100000)
        if pages:
            print(f"| the list showing a sample text in every face: double click to rows painted / Page Down, "
                  f"median / worst page ({len(pages)} pages) | {rows:.0f} / {median(pages):.0f} / "
                  f"{max(pages):.0f} ms |")
        program.end()
    finally:
        bench.close()


def floors(build, name, fontconfig_file):
    """What any program pays for the collection: fc-list listing it, FreeType measuring every face;
    and what shaping a face's name costs, against adding up its characters' advances."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="en_US.UTF-8")
    if fontconfig_file:
        env["FONTCONFIG_FILE"] = fontconfig_file
    times = []
    for _ in range(RUNS):
        started = time.monotonic()
        subprocess.run(["fc-list"], env=env, stdout=subprocess.DEVNULL, check=True)
        times.append((time.monotonic() - started) * 1000)
    measured, shaped = (subprocess.run([os.path.join(build, "bin", "micro_bench"), step], env=env, capture_output=True,
                                       text=True, check=True).stdout.strip() for step in ("measure", "shape"))
    print(f"\n{name}: fc-list {median(times):.0f} ms (median of {RUNS}); {measured}; {shaped}")


def micro(build, collection):
    """The offscreen micro-benchmarks: the catalogue build and one face's query."""
    env = dict(os.environ, FONTCONFIG_FILE=os.path.join(collection, "fonts.conf"), QT_QPA_PLATFORM="offscreen",
               LC_ALL="en_US.UTF-8", XDG_CONFIG_HOME=tempfile.mkdtemp())
    bench = os.path.join(build, "bin", "micro_bench")
    print("\n## Offscreen micro-benchmarks\n")
    print(subprocess.run([bench, "catalogue"], env=env, capture_output=True, text=True, check=True).stdout.strip())
    for face in ("Bench Family 02500", "Bench Styles"):
        print(subprocess.run([bench, "query", face], env=env, capture_output=True, text=True, check=True).stdout.strip())


def renamed_font(path, family):
    """A copy of DejaVu Sans named family, at path."""
    subprocess.run(["/usr/bin/python3", "-c", f"""
from fontTools.ttLib import TTFont
font = TTFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
for record in font["name"].names:
    if record.nameID in (1, 4, 16):
        record.string = {family!r}
font.save({path!r})
"""], check=True)


def gui_thread_ms(pid):
    """The processor time the GUI thread has used, from the scheduler's statistics."""
    with open(f"/proc/{pid}/task/{pid}/schedstat") as stat:
        return int(stat.read().split()[0]) / 1e6


def follow(build, name, fontconfig_file, families):
    """Fonts installed while the window shows the list's top rows: a font that sorts first copied
    into the user's fonts folder, until the list has painted it, and the GUI thread's processor time
    from the copy until then (an upper bound of how long the swap blocked it, with the painting);
    then a burst of 500 font files, and how many threads the program started for it (one for the
    rebuild and one for measuring the new faces make one rebuild)."""
    print(f"\n## {name}, fonts installed while it runs: {families} families\n")
    bench = Bench(build, None)
    try:
        data = os.path.join(bench.desktop.home, "data")
        fonts = os.path.join(data, "fonts")
        os.makedirs(fonts)
        conf = os.path.join(bench.desktop.home, "fonts.conf")
        with open(conf, "w") as out:
            out.write(f'<?xml version="1.0"?>\n<fontconfig>\n  <include>{fontconfig_file}</include>\n'
                      f'  <dir>{fonts}</dir>\n</fontconfig>\n')
        bench.desktop.env.update(FONTCONFIG_FILE=conf, XDG_DATA_HOME=data)
        typorama = os.path.join(build, "bin", "typorama")
        Program(bench, typorama).end()  # the first start stores that the program lives in the tray
        program = Program(bench, typorama)
        open_window(bench, program)
        program.wait_idle()
        _, left, top, width, height = [w for w in program.windows() if w[3] > TRAY_ICON_MAX][0]
        new = os.path.join(bench.desktop.home, "new")
        os.makedirs(new)
        times, blocks = [], []
        for run in range(RUNS):
            font = os.path.join(new, f"new{run}.ttf")
            renamed_font(font, f"AAA New {run}")
            before = gui_thread_ms(program.pid)
            out = bench.watch(["start", "cp", font, fonts], quiet=1500, area=(left, top, width, height))
            times.append(out["last"])
            program.wait_idle()
            blocks.append(gui_thread_ms(program.pid) - before)
        print(f"| a font copied into the user's fonts folder to its row painted in the list (median of {RUNS}) "
              f"| {median(times):.0f} ms ({min(times):.0f} to {max(times):.0f}) |")
        print(f"| the GUI thread's processor time meanwhile, swap, layout and painting (median of {RUNS}) "
              f"| {median(blocks):.0f} ms ({min(blocks):.0f} to {max(blocks):.0f}) |")

        trace = os.path.join(bench.desktop.home, "clones")
        tracer = subprocess.Popen(["strace", "-f", "-qq", "-e", "trace=clone,clone3", "-o", trace, "-p",
                                   str(program.pid)], stderr=subprocess.DEVNULL)
        time.sleep(1)
        burst = os.path.join(fonts, "burst")
        os.makedirs(burst)
        for n in range(500):
            shutil.copy(os.path.join(new, "new0.ttf"), os.path.join(burst, f"burst{n:03}.ttf"))
            time.sleep(0.002)  # a package manager unpacks its files one after the other
        time.sleep(5)
        program.wait_idle()
        tracer.terminate()
        tracer.wait()
        with open(trace) as lines:
            threads = sum(1 for line in lines if "clone" in line and "= " in line and "resumed" not in line)
        print(f"| threads started for a burst of 500 font files | {threads} |")
        program.end()
    finally:
        bench.close()


def main(build):
    count = int(os.environ.get("BENCH_COUNT", "5000"))
    collection = os.path.abspath(os.path.join(build, f"bench-fonts-{count}"))
    subprocess.run(["/usr/bin/python3", os.path.join(HERE, "make_collection.py"),
                    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", collection, str(count)], check=True)
    conf = os.path.join(collection, "fonts.conf")
    subprocess.run(["fc-cache"], env=dict(os.environ, FONTCONFIG_FILE=conf), check=True)
    measure(build, "Renamed full-size DejaVu Sans", conf, count + 1)
    follow(build, "Renamed full-size DejaVu Sans", conf, count + 1)
    real = os.environ.get("BENCH_REAL") == "1"
    if real:
        families = len(set(subprocess.run(["fc-list", ":", "family"], capture_output=True, text=True).stdout.split("\n")))
        measure(build, "Debian's font packages", None, families)
    print("\n## Floors\n")
    floors(build, "Renamed full-size DejaVu Sans", conf)
    if real:
        floors(build, "Debian's font packages", None)
    micro(build, collection)


if __name__ == "__main__":
    main(sys.argv[1])
