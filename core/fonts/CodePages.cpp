// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/CodePages.h"

#include <QtGlobal>

namespace {

// One row ties a code page bit to its character set, script name and sample letter, so the lookups
// by bit, by coverage and by charset code all answer from the same table and agree on names and
// order.
struct CodePageBit {
    int bit;
    int charset;
    const char *script;
    char32_t sample; // a letter found only in fonts that really cover the character set
};

// The code page bits of the OS/2 table, their Windows character sets and script names (in English,
// as the face query lists and orders them; the Information page shows them translated).
constexpr CodePageBit kBits[] = {
    {0, 0, QT_TRANSLATE_NOOP("Scripts", "Western"), U'\u00E9'},
    {1, 238, QT_TRANSLATE_NOOP("Scripts", "Central European"), U'\u0151'},
    {2, 204, QT_TRANSLATE_NOOP("Scripts", "Cyrillic"), U'\u0416'},
    {3, 161, QT_TRANSLATE_NOOP("Scripts", "Greek"), U'\u03A9'},
    {4, 162, QT_TRANSLATE_NOOP("Scripts", "Turkish"), U'\u011F'},
    {5, 177, QT_TRANSLATE_NOOP("Scripts", "Hebrew"), U'\u05D0'},
    {6, 178, QT_TRANSLATE_NOOP("Scripts", "Arabic"), U'\u0627'},
    {7, 186, QT_TRANSLATE_NOOP("Scripts", "Baltic"), U'\u0117'},
    {8, 163, QT_TRANSLATE_NOOP("Scripts", "Vietnamese"), U'\u01A1'},
    {16, 222, QT_TRANSLATE_NOOP("Scripts", "Thai"), U'\u0E01'},
    {17, 128, QT_TRANSLATE_NOOP("Scripts", "Japanese"), U'\u3042'},
    {18, 134, QT_TRANSLATE_NOOP("Scripts", "CHINESE_GB2312"), U'\u4E2A'},
    {19, 129, QT_TRANSLATE_NOOP("Scripts", "Hangul"), U'\uAC00'},
    {20, 136, QT_TRANSLATE_NOOP("Scripts", "CHINESE_BIG5"), U'\u500B'},
    {21, 130, QT_TRANSLATE_NOOP("Scripts", "Hangul(Johab)"), 0},
    {31, 2, QT_TRANSLATE_NOOP("Scripts", "Symbol"), 0},
};

// The script name stays in English here, since QT_TRANSLATE_NOOP only marks the text for
// translation.
CharsetInfo infoOf(const CodePageBit &b)
{
    return {b.charset, QString::fromLatin1(b.script)};
}

// Registry and encoding are in lower case, as the lookup lowers its arguments before comparing; an
// empty encoding matches any.
struct BitmapEncoding {
    const char *registry;
    const char *encoding;
    int charset;
};

// Every charset used here also needs a row in kBits, or its script name comes out empty.
constexpr BitmapEncoding kBitmapEncodings[] = {
    {"iso8859", "1", 0},
    {"iso8859", "15", 0},
    {"iso8859", "2", 238},
    {"iso8859", "5", 204},
    {"koi8", "r", 204},
    {"koi8", "u", 204},
    {"microsoft", "cp1251", 204},
    {"iso8859", "7", 161},
    {"iso8859", "9", 162},
    {"iso8859", "8", 177},
    {"iso8859", "6", 178},
    {"iso8859", "13", 186},
    {"iso8859", "4", 186},
    {"tis620", "", 222},
    {"jisx0208.1983", "", 128},
    {"jisx0201.1976", "", 128},
    {"gb2312.1980", "", 134},
    {"ksc5601.1987", "", 129},
    {"big5", "", 136},
    {"adobe", "fontspecific", 2},
    {"microsoft", "cp1252", 0},
};

} // namespace

namespace CodePages {

// Bits without a row in kBits are passed over: 0x5 has bits 0 and 2 set and gives Western, then
// Cyrillic; 0 gives an empty list.
QList<CharsetInfo> fromCodePageBits(quint32 range1)
{
    QList<CharsetInfo> result;
    for (const CodePageBit &b : kBits) {
        // The unsigned 1 matters for bit 31, Symbol, which would not fit a signed int.
        if (range1 & (1u << b.bit))
            result.append(infoOf(b));
    }
    return result;
}

QList<CharsetInfo> fromCoverage(const std::function<bool(char32_t)> &hasCharacter)
{
    QList<CharsetInfo> result;
    for (const CodePageBit &b : kBits) {
        // A sample of 0 means no letter to test by, so Hangul(Johab) and Symbol are never reported
        // from coverage.
        if (b.sample != 0 && hasCharacter(b.sample))
            result.append(infoOf(b));
    }
    return result;
}

// At most one set is returned, from the first matching row: "ISO8859" with "5" becomes "iso8859",
// "5" and gives 204, Cyrillic.
QList<CharsetInfo> fromBitmapEncoding(const QString &registry, const QString &encoding)
{
    const QString reg = registry.toLower();
    const QString enc = encoding.toLower();
    for (const BitmapEncoding &e : kBitmapEncodings) {
        if (reg == QLatin1String(e.registry) && (*e.encoding == 0 || enc == QLatin1String(e.encoding)))
            return {{e.charset, scriptName(e.charset)}};
    }
    return {};
}

CharsetInfo western()
{
    // Relies on the Western row staying first in kBits.
    return infoOf(kBits[0]);
}

QString scriptName(int charset)
{
    for (const CodePageBit &b : kBits) {
        if (b.charset == charset)
            return QString::fromLatin1(b.script);
    }
    return {};
}

} // namespace CodePages
