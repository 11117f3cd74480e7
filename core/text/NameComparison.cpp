// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/NameComparison.h"

NameComparison::NameComparison() : NameComparison(userCollationLocale()) {}

// In the C locale Qt's collator compares code points: its comparison ignores letter case as asked,
// but its sort keys do not, so the two would order names differently. Folded names compare alike
// both ways.
NameComparison::NameComparison(const QLocale &locale) : m_collator(locale), m_foldFirst(locale.language() == QLocale::C)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int NameComparison::compare(const QString &a, const QString &b) const
{
    return m_collator.compare(comparable(a), comparable(b));
}

QLocale NameComparison::userCollationLocale()
{
    // QLocale::system() follows LC_MESSAGES-like variables; sorting must follow LC_COLLATE.
    for (const char *variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return QLocale(QString::fromLatin1(value.split('.').first()));
    }
    return QLocale::c();
}
