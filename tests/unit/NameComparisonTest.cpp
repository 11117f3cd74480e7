// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/NameComparison.h"

#include <gtest/gtest.h>

namespace {

// Tests name ordering as people expect it: letter case is ignored, and the user's locale decides.
// A name can be compared directly or through a sort key, and both ways must agree, or a list
// sorted by keys would not match a search that compares.
TEST(NameComparison, IgnoresLetterCase)
{
    const NameComparison cmp;
    EXPECT_TRUE(cmp.equal(QStringLiteral("Quill Mono"), QStringLiteral("quill MONO")));
    EXPECT_FALSE(cmp.equal(QStringLiteral("Quill Mono"), QStringLiteral("Quill Sans")));
}

TEST(NameComparison, SortsLowerCaseNamesAmongCapitals)
{
    const NameComparison cmp;
    // By character codes "B" comes before "a", so a plain comparison would fail here.
    EXPECT_LT(cmp.compare(QStringLiteral("alpha"), QStringLiteral("Beta")), 0);
    EXPECT_LT(cmp.compare(QStringLiteral("Alpha"), QStringLiteral("beta")), 0);
    EXPECT_GT(cmp.compare(QStringLiteral("gamma"), QStringLiteral("Beta")), 0);
}

TEST(NameComparison, SortKeysAgreeWithComparisonInEveryLocale)
{
    const QStringList names = {"Arial", "arial", "Times", "Äther", "äther", "Zapf", "zapf dingbats", "ZAPF"};
    for (const char *locale : {"C", "POSIX", "en_US", "sv_SE", "de_DE"}) {
        const NameComparison cmp{QLocale(QString::fromLatin1(locale))};
        EXPECT_TRUE(cmp.equal(QStringLiteral("Äther"), QStringLiteral("äTHER"))) << locale;
        for (const QString &a : names) {
            for (const QString &b : names) {
                const int direct = cmp.compare(a, b);
                // Only the signs are compared below, as the two results may differ in size.
                // Agreement on less and on equal settles greater too.
                const int byKey = cmp.sortKey(a).compare(cmp.sortKey(b));
                EXPECT_EQ(direct < 0, byKey < 0) << locale << ": " << qPrintable(a) << " / " << qPrintable(b);
                EXPECT_EQ(direct == 0, byKey == 0) << locale << ": " << qPrintable(a) << " / " << qPrintable(b);
            }
        }
    }
}

TEST(NameComparison, TakesTheLocaleFromTheCollationVariables)
{
    const QByteArray saved = qgetenv("LC_ALL");
    // LC_ALL outranks LC_COLLATE and LANG, so the result does not depend on what those hold. The
    // encoding suffix is not part of the locale's name.
    qputenv("LC_ALL", "sv_SE.UTF-8");
    EXPECT_EQ(NameComparison::userCollationLocale().name(), QStringLiteral("sv_SE"));
    qputenv("LC_ALL", saved);
}

} // namespace
