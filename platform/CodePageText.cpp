// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/CodePageText.h"

#include <cerrno>
#include <iconv.h>

namespace {

// Turns one byte of a Windows character set into the character it stands for. codePage() picks the
// code page's name from the table, or by the locale's language for the default set, and
// character() has iconv convert the byte from that page to UTF-16. An empty result means an
// unknown set as well as a byte that gives no character.
struct CharsetPage {
    int charset;
    const char *page;
};

// Sets 0 and 1 are answered before this table is searched; 2 has no entry, so codePage() returns
// an empty name for it.
constexpr CharsetPage kPages[] = {
    {238, "CP1250"}, {204, "CP1251"}, {161, "CP1253"}, {162, "CP1254"}, {177, "CP1255"},
    {178, "CP1256"}, {186, "CP1257"}, {163, "CP1258"}, {222, "CP874"},  {128, "CP932"},
    {134, "CP936"},  {129, "CP949"},  {136, "CP950"},  {130, "JOHAB"},  {255, "CP437"},
};

// The Windows code page of a locale's language, for the default character set.
const char *localePage(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Belarusian:
    case QLocale::Bulgarian:
    case QLocale::Serbian:
    case QLocale::Macedonian:
        return "CP1251";
    case QLocale::Polish:
    case QLocale::Czech:
    case QLocale::Slovak:
    case QLocale::Hungarian:
    case QLocale::Slovenian:
    case QLocale::Croatian:
    case QLocale::Romanian:
    case QLocale::Albanian:
        return "CP1250";
    case QLocale::Greek:
        return "CP1253";
    case QLocale::Turkish:
        return "CP1254";
    case QLocale::Hebrew:
        return "CP1255";
    case QLocale::Arabic:
    case QLocale::Persian:
    case QLocale::Urdu:
        return "CP1256";
    case QLocale::Lithuanian:
    case QLocale::Latvian:
    case QLocale::Estonian:
        return "CP1257";
    case QLocale::Vietnamese:
        return "CP1258";
    case QLocale::Thai:
        return "CP874";
    case QLocale::Japanese:
        return "CP932";
    case QLocale::Korean:
        return "CP949";
    case QLocale::Chinese:
        // The language alone does not settle the page here: a locale in Traditional script gets
        // CP950, any other Chinese one CP936.
        return locale.script() == QLocale::TraditionalChineseScript ? "CP950" : "CP936";
    default:
        return "CP1252";
    }
}

} // namespace

namespace CodePageText {

QByteArray codePage(int charset, const QLocale &locale)
{
    if (charset == 0)
        return "CP1252";
    if (charset == 1)
        return localePage(locale);
    for (const CharsetPage &p : kPages) {
        if (p.charset == charset)
            return p.page;
    }
    return {};
}

QString character(int charset, int code, bool symbolCmap, const QLocale &locale)
{
    if (code <= 0 || code > 255)
        return {};
    // Must come before codePage(), which has no page for this set. Code 65 gives U+F041 with a
    // symbol cmap and U+0041 without.
    if (charset == 2)
        return QString(QChar(char16_t((symbolCmap ? 0xF000 : 0) + code)));
    const QByteArray page = codePage(charset, locale);
    if (page.isEmpty())
        return {};
    // Naming the byte order keeps iconv from writing a byte order mark ahead of the character.
    iconv_t converter = iconv_open("UTF-16LE", page.constData());
    if (converter == iconv_t(-1))
        return {};
    char byte = char(code);
    char16_t out[4] = {};
    char *in = &byte;
    size_t inLeft = 1;
    char *outPtr = reinterpret_cast<char *>(out);
    size_t outLeft = sizeof(out);
    // A lead byte alone is an incomplete character (EINVAL); an undefined one an invalid one. The
    // Hebrew and Vietnamese code pages hold a letter back for the marks that may follow it until
    // the conversion is flushed.
    const bool whole = iconv(converter, &in, &inLeft, &outPtr, &outLeft) != size_t(-1) && inLeft == 0 &&
                       iconv(converter, nullptr, nullptr, &outPtr, &outLeft) != size_t(-1);
    // Closed before the result is looked at, so a failed conversion releases the converter too.
    iconv_close(converter);
    if (!whole)
        return {};
    // iconv lowers outLeft by the bytes it writes: one 2-byte unit leaves 6 of 8, and (8 - 6) / 2
    // gives a length of 1.
    return QString::fromUtf16(out, qsizetype((sizeof(out) - outLeft) / sizeof(char16_t)));
}

} // namespace CodePageText
