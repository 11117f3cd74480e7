#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fails when a text for the user is written into a control, a menu, a box or an error message
without going through Qt's translation: a literal with letters given straight to a call that
shows text (setText, setToolTip, addAction, a message box, a label, ...) or assigned to an
error that a box shows. Names that stay as they are in every language (the program's name, its
links) are listed below.

Usage: check_tr.py SOURCE_ROOT [FILE ...]; without files, every .cpp file of the folders that
hold the programs' texts.
"""

import os
import re
import sys

FOLDERS = ("app", "components", "core/fonts", "core/text", "fonts", "fontview", "info", "viewer", "widgets")

# Calls whose text argument the user reads.
SHOWS_TEXT = {
    "setText", "setToolTip", "setStatusTip", "setWhatsThis", "setAccessibleName", "setAccessibleDescription",
    "setWindowTitle", "setTitle", "setPlaceholderText", "setTabText", "addTab", "addAction", "addMenu",
    "showMessage", "setHint", "setCaption", "label", "checkBox", "optionButton", "styleButton", "sizeBox",
    "plainBox", "tell", "addText", "critical", "warning", "information", "question", "QMessageBox", "QPushButton", "QLabel",
    "QMenu", "QAction", "Page"}
# A literal's wrapping, which says nothing of whether it is translated.
WRAPPING = re.compile(r"(QStringLiteral|QLatin1String|QString::fromUtf8|QString)\s*\(\s*$")
TRANSLATED = re.compile(r'\b(tr|QT_TR_NOOP)\s*\(\s*$|\b(translate|QT_TRANSLATE_NOOP)\s*\(\s*("[^"]*"\s*,\s*)?$')
# An error or a reason that travels to a box.
ERROR_TEXT = re.compile(r"\*(error|why)\s*=")
# Object and picture names: "lblFullNames", "tbsAbout", "printer", "Label1".
NAME = re.compile(r"^([a-z]+([A-Z0-9]\w*)?|Label\d+)$")

# String and character literals, whichever begins first: '"' is a character, "it's" a string.
LITERALS = re.compile(r'"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)+\'')

# Texts that are the same in every language.
UNTRANSLATED = {"Typorama", "https://quillfen.example/typorama", "typorama@quillfen.example"}


def statements(text):
    """The file's statements, comments taken out, each with the line it starts on."""
    # Literals masked, so that a "//", a semicolon or a brace inside one is no comment and ends
    # no statement.
    masked = LITERALS.sub(lambda m: m.group(0)[0] + "x" * (len(m.group(0)) - 2) + m.group(0)[0], text)
    for comment in re.finditer(r"//[^\n]*", masked):
        blank = " " * len(comment.group(0))
        text = text[:comment.start()] + blank + text[comment.end():]
        masked = masked[:comment.start()] + blank + masked[comment.end():]
    start = 0
    for match in re.finditer(r";|\{|\}", masked):
        yield text.count("\n", 0, start) + 1, text[start:match.start()]
        start = match.end()


def is_prose(literal):
    return re.search(r"[A-Za-z]{2}", literal) and literal not in UNTRANSLATED and not NAME.match(literal)


def open_call(before):
    """The name of the innermost call still open at the end of before, or None."""
    depth = 0
    for i in range(len(before) - 1, -1, -1):
        if before[i] == ")":
            depth += 1
        elif before[i] == "(":
            if depth == 0:
                name = re.search(r"(\w+)\s*(<[^<>]*>)?\s*$", before[:i])
                return name.group(1) if name else None
            depth -= 1
    return None


def untranslated(path):
    """(line, literal) of each text for the user in the file that is not translated."""
    with open(path, encoding="utf-8") as source:
        text = source.read()
    for line, statement in statements(text):
        for literal in LITERALS.finditer(statement):
            if literal.group(0).startswith("'"):
                continue
            before = WRAPPING.sub("", statement[:literal.start()])
            if not is_prose(literal.group(1)) or TRANSLATED.search(before):
                continue
            call = open_call(before)
            if call in SHOWS_TEXT or (call is None and ERROR_TEXT.search(before)):
                yield line + before.count("\n"), literal.group(1)


def main():
    root = sys.argv[1]
    files = sys.argv[2:] or [os.path.join(folder, name)
                             for top in FOLDERS
                             for folder, _, names in os.walk(os.path.join(root, top))
                             for name in sorted(names) if name.endswith(".cpp")]
    found = [(path, line, literal) for path in files for line, literal in untranslated(path)]
    for path, line, literal in found:
        print(f"{os.path.relpath(path, root)}:{line}: \"{literal}\" is shown without tr()")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
