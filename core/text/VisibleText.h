// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Text as a one-line label shows it: every control character as a visible sign (U+2400 and up
// for the C0 controls and DEL, U+FFFD for the others and the line and paragraph separators), so
// that a font's name cannot break a line or hide part of itself.
QString visibleText(const QString &text);
