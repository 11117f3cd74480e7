// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/IntegerText.h"

namespace {

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Length of the hexadecimal prefix at the start of text, 0 when there is none.
qsizetype hexPrefixLength(QStringView text)
{
    if (text.startsWith(u'$') || text.startsWith(u'x') || text.startsWith(u'X'))
        return 1;
    // A zero without an x is no prefix, so "010" goes on to decimalValue() and gives 10, not 8 or
    // 16.
    if (text.startsWith(u"0x") || text.startsWith(u"0X"))
        return 2;
    return 0;
}

// The digits are taken as a 32-bit pattern, so the upper half comes out negative: "FFFFFFFF" gives
// -1 and "80000000" gives -2147483648.
std::optional<qint32> hexValue(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + quint64(d);
        // Tested after each digit, so that value * 16 cannot overflow 64 bits however long the
        // text is. Leading zeros do not count towards the limit.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return qint32(quint32(value));
}

std::optional<qint32> decimalValue(QStringView text)
{
    bool negative = false;
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not. The
    // digits add up to a magnitude in 64 bits, where both limits fit.
    const qint64 limit = negative ? 2147483648ll : 2147483647ll;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return qint32(negative ? -value : value);
}

} // namespace

std::optional<qint32> integerFromText(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.mid(1);
    // A prefix settles the form: "$" alone or "$1G" is refused, not tried as decimal. A sign
    // before a prefix, as in "-0x10", leads to decimalValue(), which stops at the x.
    if (const qsizetype prefix = hexPrefixLength(text); prefix > 0)
        return hexValue(text.mid(prefix));
    return decimalValue(text);
}

qint32 integerOrDefault(QStringView text, qint32 fallback)
{
    return integerFromText(text).value_or(fallback);
}
