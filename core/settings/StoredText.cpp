// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/settings/StoredText.h"

#include "core/text/IntegerText.h"

namespace StoredText {

namespace {

bool blankOrControl(QChar c)
{
    // Takes in the space, tab and line ends; a no-break space (0xA0) lies above the bound and
    // stays.
    return c.unicode() <= 0x20;
}

} // namespace

QString trimmed(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && blankOrControl(text[first]))
        ++first;
    // For a text of blanks alone, first has already reached end, so this loop does not run and the
    // result is empty.
    while (end > first && blankOrControl(text[end - 1]))
        --end;
    return text.mid(first, end - first);
}

QString fromBoolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> toBoolean(const QString &text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Blanks are not trimmed here, so " True" also ends up as nothing.
    return std::nullopt;
}

QString fromInteger(qint32 value)
{
    return QString::number(value);
}

qint32 toInteger(const QString &text)
{
    return integerOrDefault(text, 0);
}

} // namespace StoredText
