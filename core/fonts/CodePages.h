// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <functional>

// A character set as fonts report it: the Windows character set code and its script name.
struct CharsetInfo {
    int charset = 0;
    QString script;
    bool operator==(const CharsetInfo &) const = default;
};

namespace CodePages {

// The character sets that the OS/2 code page bits announce, in bit order. Every Windows character
// set has its bit in ulCodePageRange1; ulCodePageRange2 holds only OEM code pages.
QList<CharsetInfo> fromCodePageBits(quint32 range1);

// The character sets whose characteristic letters the font covers; for fonts without code page
// bits. hasCharacter tells whether the font maps a code point.
QList<CharsetInfo> fromCoverage(const std::function<bool(char32_t)> &hasCharacter);

// The character set of a bitmap font's X registry and encoding ("ISO8859", "5"); empty when the
// pair names no Windows character set (ISO10646 fonts go by their coverage instead).
QList<CharsetInfo> fromBitmapEncoding(const QString &registry, const QString &encoding);

// What a font with nothing to go on is: Western.
CharsetInfo western();

// The script name of a character set code, empty for an unknown code.
QString scriptName(int charset);

} // namespace CodePages
