#!/usr/bin/python3
"""Makes a collection of COUNT font families for the benchmarks: renamed copies of DejaVu Sans,
cut down to 127 glyphs so that the whole collection stays around 100 MB, and one more family,
"Bench Styles", of 20 fonts.

Usage: make_collection.py SOURCE_FONT OUT_DIR COUNT
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def main(source, out_dir, count):
    fonts = os.path.join(out_dir, "fonts")
    os.makedirs(fonts, exist_ok=True)
    done = os.path.join(out_dir, f"done-{count}-with-styles")
    if os.path.exists(done):
        return
    font = TTFont(source)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.drop_tables += ["FFTM"]
    options.layout_features = []
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=list(range(0x20, 0x7F)) + list(range(0xA0, 0xC0)))
    subsetter.subset(font)
    name = font["name"]
    def save(family, full_name, file_name):
        name.names = [n for n in name.names if n.nameID not in (1, 3, 4, 6, 16, 17)]
        for name_id, text in {1: family, 3: full_name, 4: full_name, 6: full_name.replace(" ", "")}.items():
            name.setName(text, name_id, 3, 1, 0x409)
        font.save(os.path.join(fonts, file_name))

    for i in range(count):
        save(f"Bench Family {i:05d}", f"Bench Family {i:05d}", f"bench{i:05d}.ttf")
    for style in range(20):
        save("Bench Styles", f"Bench Styles Style {style:02d}", f"benchstyles{style:02d}.ttf")
    with open(os.path.join(out_dir, "fonts.conf"), "w") as conf:
        conf.write(f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>{fonts}</dir>
  <cachedir>{os.path.join(out_dir, "cache")}</cachedir>
</fontconfig>
""")
    open(done, "w").close()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]))
