#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes a collection of COUNT font families for the benchmarks: full-size copies of one font
(DejaVu Sans, 750 KB and 6,000 glyphs), each renamed "Bench Family NNNNN", and one more family,
"Bench Styles", of 20 fonts. Only the name table differs: it is compiled once per copy and put at
the end of the original file, so that thousands of copies take seconds, not an hour.

Usage: make_collection.py SOURCE_FONT OUT_DIR COUNT
"""

import os
import struct
import sys

from fontTools.ttLib import TTFont, newTable


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(f">{len(data) // 4}L", data)) & 0xFFFFFFFF


def with_name_table(original, name_bytes):
    """The font file original with its name table replaced by name_bytes, put at its end."""
    num_tables = struct.unpack(">H", original[4:6])[0]
    directory = bytearray(original[:12 + 16 * num_tables])
    body = original[len(directory):]
    end = len(original) + (-len(original) % 4)
    for i in range(num_tables):
        entry = 12 + 16 * i
        if directory[entry:entry + 4] == b"name":
            struct.pack_into(">LLL", directory, entry + 4, checksum(name_bytes), end, len(name_bytes))
    return bytes(directory) + body + b"\0" * (end - len(original)) + name_bytes


def main(source, out_dir, count):
    fonts = os.path.join(out_dir, "fonts")
    os.makedirs(fonts, exist_ok=True)
    done = os.path.join(out_dir, f"done-{count}-full-size")
    if os.path.exists(done):
        return
    with open(source, "rb") as f:
        original = f.read()
    font = TTFont(source)

    def save(family, full_name, file_name):
        name = newTable("name")
        name.names = []
        for name_id, text in {1: family, 2: "Book", 3: full_name, 4: full_name, 6: full_name.replace(" ", "")}.items():
            name.setName(text, name_id, 3, 1, 0x409)
        with open(os.path.join(fonts, file_name), "wb") as out:
            out.write(with_name_table(original, name.compile(font)))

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
