#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fails when a shipped translation is not whole: a text of the sources that its .ts file lacks
(as lupdate finds them), an entry left unfinished, empty or vanished, or a translation whose
placeholders, accelerator or shortcut differ from its source's.

Usage: check_ts.py LUPDATE SOURCE_ROOT [TS_FILE ...]; without files, every translations/*.ts.
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The folders whose texts the programs show, as the update_translations target reads them.
FOLDERS = ["app", "components", "core", "fonts", "fontview", "info", "viewer", "widgets"]


def messages(path):
    """(context, source, translation element) of every entry of a .ts file."""
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source"), message.find("translation")


def placeholders(text):
    return sorted(re.findall(r"%L?\d|%n", text))


def accelerator(text):
    """The accelerator mark (an ampersand not doubled) and the shortcut after a tab."""
    marks = len(re.findall(r"(?<!&)&(?!&)", text.replace("&&", "")))
    return marks, text.partition("\t")[2]


def problems(path):
    for context, source, translation in messages(path):
        where = f"{os.path.basename(path)}: {context}: \"{source}\""
        kind = translation.get("type")
        text = translation.text or ""
        if kind in ("unfinished", "vanished", "obsolete") or not text:
            yield f"{where} is {kind or 'empty'}"
        elif placeholders(text) != placeholders(source):
            yield f"{where} has the placeholders {placeholders(text)} in \"{text}\""
        elif accelerator(text) != accelerator(source):
            yield f"{where} differs in its accelerator or shortcut: \"{text}\""


def missing(lupdate, root, path):
    """The texts of the sources that the .ts file lacks: lupdate run on a copy of it."""
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(path))
        shutil.copy(path, copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-I", root,
                        *[os.path.join(root, f) for f in FOLDERS], "-ts", copy], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        known = {(c, s) for c, s, _ in messages(path)}
        for context, source, _ in messages(copy):
            if (context, source) not in known:
                yield f"{os.path.basename(path)}: {context}: \"{source}\" is in the sources, not in the file"


def main():
    lupdate, root = sys.argv[1:3]
    files = sys.argv[3:] or sorted(glob.glob(os.path.join(root, "translations", "*.ts")))
    found = [p for path in files for p in [*missing(lupdate, root, path), *problems(path)]]
    for problem in found:
        print(problem)
    if not files:
        print("no .ts file")
    return 1 if found or not files else 0


if __name__ == "__main__":
    sys.exit(main())
