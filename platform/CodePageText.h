// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

// Single characters of the Windows code pages, as the character viewer shows them.
namespace CodePageText {

// The iconv name of the code page that serves a Windows character set: Windows-1252 for the ANSI
// character set (0); for the default one (1) the code page of locale's language where it has one
// of its own. Empty for the symbol character set and unknown codes.
QByteArray codePage(int charset, const QLocale &locale);

// The character with the given code (0 to 255) in the character set: empty for code 0, for a
// byte that is not a whole character of the code page (a lead byte of a double-byte code page)
// and for a byte the code page leaves undefined. In the symbol character set the code stands
// for itself, moved to U+F000 + code when the font has a symbol cmap.
QString character(int charset, int code, bool symbolCmap, const QLocale &locale);

} // namespace CodePageText
