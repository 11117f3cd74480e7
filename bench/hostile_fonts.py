#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Makes hostile font files from sound ones, as an attacker or a broken download would: bytes
flipped, files cut short, tables whose offsets or lengths point past the file or wrap around, and
absurd counts (tables, glyphs, metrics, character map records, names) written over the real ones.

Usage: hostile_fonts.py OUT_DIR COUNT SOURCE_FONT...
"""

import os
import random
import struct
import sys

# The counts that a font's tables hold, each as the table, its offset in it and its size.
COUNTS = [
    (b"maxp", 4, ">H"),   # numGlyphs
    (b"hhea", 34, ">H"),  # numberOfHMetrics
    (b"cmap", 2, ">H"),   # numTables
    (b"name", 2, ">H"),   # count
    (b"name", 4, ">H"),   # stringOffset
    (b"head", 18, ">H"),  # unitsPerEm
    (b"head", 50, ">h"),  # indexToLocFormat
    (b"OS/2", 0, ">H"),   # version
    (b"post", 32, ">H"),  # numGlyphs of a format 2 table
    (b"GSUB", 4, ">H"),   # ScriptList offset
    (b"GPOS", 6, ">H"),   # FeatureList offset
    (b"fvar", 8, ">H"),   # axisCount
    (b"fvar", 12, ">H"),  # instanceCount
]
ABSURD = [0, 1, 0x7FFF, 0x8000, 0xFFFF, 0xFFFE]


def tables(font):
    """The table directory: tag to (its record's position, offset, length)."""
    if len(font) < 12:
        return {}
    count = struct.unpack_from(">H", font, 4)[0]
    found = {}
    for i in range(count):
        record = 12 + 16 * i
        if record + 16 > len(font):
            break
        tag, _, offset, length = struct.unpack_from(">4sIII", font, record)
        found[tag] = (record, offset, length)
    return found


def flip_bytes(font, rng):
    for _ in range(rng.randint(1, 64)):
        position = rng.randrange(len(font))
        font[position] ^= 1 << rng.randrange(8)


def cut_short(font, rng):
    del font[rng.randrange(1, len(font)):]


def absurd_table(font, rng):
    directory = tables(font)
    if not directory:
        return flip_bytes(font, rng)
    record, offset, length = directory[rng.choice(list(directory))]
    choice = rng.randrange(4)
    if choice == 0:
        offset = rng.choice([len(font), len(font) + 1, 0xFFFFFFF0, 0x7FFFFFFF])
    elif choice == 1:
        length = rng.choice([0, 0xFFFFFFFF, 0x7FFFFFFF, len(font)])
    elif choice == 2:
        offset, length = 0xFFFFFF00, 0x200  # wraps around
    else:
        offset = rng.randrange(len(font))  # another table's bytes
    struct.pack_into(">II", font, record + 8, offset, length)


def absurd_count(font, rng):
    directory = tables(font)
    fitting = [(tag, at, kind) for tag, at, kind in COUNTS
               if tag in directory and directory[tag][1] + at + 2 <= len(font)]
    if not fitting:
        return absurd_table(font, rng)
    tag, at, kind = rng.choice(fitting)
    value = rng.choice(ABSURD)
    struct.pack_into(kind, font, directory[tag][1] + at, value - 0x10000 if kind == ">h" and value > 0x7FFF else value)


def absurd_table_count(font, rng):
    struct.pack_into(">H", font, 4, rng.choice([0, 0xFFFF, 0x1000, len(tables(font)) + 1]))


MUTATIONS = [flip_bytes, cut_short, absurd_table, absurd_count, absurd_count, absurd_table_count]


def mutants(sources, count, seed=37):
    """count hostile fonts made from the sources: (name, bytes, what was done)."""
    rng = random.Random(seed)
    originals = []
    for path in sources:
        with open(path, "rb") as source:
            originals.append((os.path.splitext(os.path.basename(path))[0], source.read()))
    for n in range(count):
        name, original = rng.choice(originals)
        font = bytearray(original)
        done = []
        for mutation in rng.sample(MUTATIONS, rng.randint(1, 3)):
            mutation(font, rng)
            done.append(mutation.__name__)
            if not font:
                break
        yield f"Hostile{n:04d}-{name}.ttf", bytes(font), "+".join(done)


def main(folder, count, *sources):
    os.makedirs(folder, exist_ok=True)
    for name, font, _ in mutants(sources, int(count)):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(font)


if __name__ == "__main__":
    main(*sys.argv[1:])
