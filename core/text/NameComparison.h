// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCollator>
#include <QString>

// Orders face, full and script names the way the user's locale sorts text, ignoring letter case.
// The locale is the user's collation locale (LC_ALL, LC_COLLATE, then LANG); in the C and POSIX
// locales the order is that of the case-folded names' code points.
class NameComparison
{
public:
    NameComparison();
    explicit NameComparison(const QLocale &locale);

    // Negative, zero or positive as a sorts before, equal to or after b.
    int compare(const QString &a, const QString &b) const;
    bool equal(const QString &a, const QString &b) const { return compare(a, b) == 0; }
    QCollatorSortKey sortKey(const QString &s) const { return m_collator.sortKey(comparable(s)); }

    static QLocale userCollationLocale();

private:
    QString comparable(const QString &s) const { return m_foldFirst ? s.toCaseFolded() : s; }

    QCollator m_collator;
    bool m_foldFirst; // the collator itself would not ignore letter case
};
