// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FontCatalogue.h"

#include "core/text/NameComparison.h"
#include "platform/FontconfigFaceSource.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Checks how FontCatalogue turns the names reported by a face source into a sorted list, with
// NameComparison deciding both order and equality. A table of small cases fixes the rules for
// merging repeats and for the Default placeholder, and random names test the sort by itself.
// Further tests compare the order under several locales and run the real fixture fonts through
// FontconfigFaceSource and build() together. Names that differ only in case have no fixed order
// among themselves, so the checks leave that order open.
struct Case {
    const char *what;
    QStringList reported;
    QStringList catalogue; // compared ignoring letter case where the order of equal names is open
    bool exactCase;
};

// Repeats merge by their place in the report, not in the sorted list: Arial, Times, Arial keeps
// both Arials although they end up side by side. The placeholder counts as an entry ahead of the
// first name. So Default, Arial merges Default into it and both go, while Arial, Default, Default
// merges the last two into one entry, which outlives the placeholder. With Arial, Default, Times,
// default there are three entries equal to Default, and deleting one leaves two.
const Case kCases[] = {
    {"no fonts give an empty catalogue", {}, {}, true},
    {"a face in several character sets is listed once", {"Arial", "Arial", "Arial"}, {"Arial"}, true},
    {"entries are sorted ignoring case", {"beta", "Gamma", "Alpha"}, {"Alpha", "beta", "Gamma"}, true},
    {"names differing in case, one after the other, merge into the first",
     {"Courier", "COURIER", "courier"},
     {"Courier"},
     true},
    {"a face reported again after another stays twice", {"Arial", "Times", "Arial"}, {"Arial", "Arial", "Times"}, true},
    {"names differing in case with another between stay twice",
     {"Courier", "Times", "COURIER"},
     {"courier", "courier", "Times"},
     false},
    {"a Default reported first merges into the placeholder and goes with it", {"Default", "Arial"}, {"Arial"}, true},
    {"a DEFAULT reported first merges too", {"DEFAULT", "default", "Arial"}, {"Arial"}, true},
    {"a Default reported later is listed once", {"Arial", "Default", "Default"}, {"Arial", "Default"}, true},
    {"only the first entry equal to Default is deleted",
     {"Arial", "Default", "Times", "default"},
     {"Arial", "Default", "Default", "Times"},
     false},
    {"nothing is cut to 31 characters",
     {"Typorama Fixture Family With A Really Long Name"},
     {"Typorama Fixture Family With A Really Long Name"},
     true},
};

TEST(FontCatalogue, BuildsFromTheReportedNames)
{
    const NameComparison cmp;
    for (const Case &c : kCases) {
        const QStringList built = FontCatalogue::build(c.reported, cmp);
        // Stops the test on a different length, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(built.size(), c.catalogue.size()) << c.what << ": " << qPrintable(built.join(u'|'));
        for (qsizetype i = 0; i < built.size(); ++i) {
            if (c.exactCase)
                EXPECT_EQ(built[i], c.catalogue[i]) << c.what;
            else
                EXPECT_TRUE(cmp.equal(built[i], c.catalogue[i])) << c.what << ": " << qPrintable(built.join(u'|'));
        }
    }
}

TEST(FontCatalogue, QuickSortOrdersLikeTheComparison)
{
    const NameComparison cmp;
    // The fixed seed gives the same names on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    QStringList names;
    for (int i = 0; i < 2000; ++i) {
        QString name;
        // The upper bound is excluded, so names have 1 to 5 characters, and n is drawn once per
        // name. The literal has 11 characters, so bounded(11) gives 0 to 10 and never picks its
        // terminating null. With so few letters, many of the 2000 names are equal or differ only
        // in case, which is where a quicksort's partitioning is easily wrong.
        for (int j = 0, n = random.bounded(1, 6); j < n; ++j)
            name += QChar(u"aAbBcCdD zZ"[random.bounded(11)]);
        names.append(name);
    }
    QStringList sorted = names;
    FontCatalogue::quickSort(sorted, cmp);
    ASSERT_EQ(sorted.size(), names.size());
    for (qsizetype i = 1; i < sorted.size(); ++i)
        ASSERT_LE(cmp.compare(sorted[i - 1], sorted[i]), 0) << i;
    // Both copies are put into plain QString order, which tells letter case apart. Equal lists
    // then mean the same names with the same number of repeats, however the sort placed names that
    // the comparison calls equal.
    QStringList a = names, b = sorted;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << "the sort neither loses nor adds names";
}

TEST(FontCatalogue, IgnoresLetterCaseInEveryLocale)
{
    // Reported with other faces in between, so that each name stays an entry of its own.
    const QStringList reported = {"Zebra Mono", "harrier", "Émigré", "lowercase sans", "Zeta", "Harrier", "alpha"};
    // The place of "émigré" tells the locales apart. By code point é (U+00E9) comes after z
    // (U+007A), so it is last in C and POSIX; in en_US and sv_SE it sorts with e, between "alpha"
    // and "harrier".
    const struct {
        const char *locale;
        QStringList expected; // "Harrier" and "harrier" stand next to each other in either order
    } cases[] = {
        // Case-insensitive code-point order of the case-folded names.
        {"C", {"alpha", "harrier", "harrier", "lowercase sans", "zebra mono", "zeta", "émigré"}},
        {"POSIX", {"alpha", "harrier", "harrier", "lowercase sans", "zebra mono", "zeta", "émigré"}},
        {"en_US", {"alpha", "émigré", "harrier", "harrier", "lowercase sans", "zebra mono", "zeta"}},
        {"sv_SE", {"alpha", "émigré", "harrier", "harrier", "lowercase sans", "zebra mono", "zeta"}},
    };
    for (const auto &c : cases) {
        const NameComparison cmp{QLocale(QString::fromLatin1(c.locale))};
        QStringList folded;
        // Folding makes "Harrier" and "harrier" the same text, so either order of the two passes,
        // while the order of all the other names is still compared exactly.
        for (const QString &name : FontCatalogue::build(reported, cmp))
            folded.append(name.toCaseFolded());
        EXPECT_EQ(folded.join(u'|'), c.expected.join(u'|')) << c.locale;
    }
}

TEST(FontCatalogue, ListsTheFixtureFamilies)
{
    const NameComparison cmp;
    const QStringList built = FontCatalogue::build(FontconfigFaceSource().installedFaces().faceNames, cmp);
    // The 20 names reported by the fixture fonts shrink to these 16 because the repeats of "Tpr
    // Sans" and "Tpr Variable" are reported one after the other. The placeholder is deleted, so
    // the "Default" here is a reported face.
    const QStringList expected = {"Default",
                                  "Quill Mono",
                                  "quill mono",
                                  "Tpr Bitmap",
                                  "Tpr Collection One",
                                  "Tpr Collection Two",
                                  "Tpr Cyrillic Greek",
                                  "Tpr Greek Only",
                                  "TPR Half lower",
                                  "Tpr Legacy Heavy",
                                  "Tpr No Code Pages",
                                  "Tpr Sans",
                                  "Tpr Symbol",
                                  "Tpr Variable",
                                  "Tpr Windows Name",
                                  "Typorama Fixture Family With A Really Long Name"};
    ASSERT_EQ(built.size(), expected.size()) << qPrintable(built.join(u'|'));
    for (qsizetype i = 0; i < built.size(); ++i)
        EXPECT_TRUE(cmp.equal(built[i], expected[i])) << qPrintable(built.join(u'|'));
    // The loop above would also accept the same spelling twice, as cmp.equal ignores case.
    // contains() is case-sensitive and shows that both spellings survived.
    EXPECT_TRUE(built.contains(QStringLiteral("Quill Mono")) && built.contains(QStringLiteral("quill mono")));
}

} // namespace
