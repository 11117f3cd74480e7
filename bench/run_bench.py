#!/usr/bin/python3
"""Generates 5,000 font families and measures the catalogue build and the start-up of the
program up to the end of its main window's creation.

Usage: run_bench.py BUILD_DIR
"""

import os
import statistics
import subprocess
import sys
import time

COUNT = 5000
HERE = os.path.dirname(os.path.abspath(__file__))


def main(build):
    collection = os.path.abspath(os.path.join(build, "bench-fonts"))
    subprocess.run(["/usr/bin/python3", os.path.join(HERE, "make_collection.py"),
                    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", collection, str(COUNT)], check=True)
    conf = os.path.join(collection, "fonts.conf")
    env = dict(os.environ, FONTCONFIG_FILE=conf, QT_QPA_PLATFORM="offscreen", LC_ALL="en_US.UTF-8",
               XDG_CONFIG_HOME=os.path.join(collection, "config"))
    subprocess.run(["fc-cache"], env=env, check=True)
    size = sum(os.path.getsize(os.path.join(collection, "fonts", f)) for f in os.listdir(os.path.join(collection, "fonts")))
    print(f"{COUNT} families, {size / 1e6:.0f} MB of font files")
    bench = os.path.join(build, "bin", "startup_bench")
    print(subprocess.run([bench, "catalogue"], env=env, capture_output=True, text=True, check=True).stdout.strip())
    startups = []
    for _ in range(5):
        started = time.time_ns()
        out = subprocess.run([bench, "startup"], env=env, capture_output=True, text=True, check=True).stdout
        ended = int(out.split("formcreate_end_ns=")[1].split()[0])
        startups.append((ended - started) / 1e6)
    print(f"start-up to the end of the main window's creation: best {min(startups):.0f} ms, "
          f"median {statistics.median(startups):.0f} ms")
    print(subprocess.run([bench, "list"], env=env, capture_output=True, text=True, check=True).stdout.strip())
    print(subprocess.run([bench, "quickview"], env=env, capture_output=True, text=True, check=True).stdout.strip())
    for face in ("Bench Family 02500", "Bench Styles"):
        print(subprocess.run([bench, "query", face], env=env, capture_output=True, text=True, check=True).stdout.strip())


if __name__ == "__main__":
    main(sys.argv[1])
