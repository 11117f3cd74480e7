// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FontFilterModel.h"

#include "fonts/FontLibrary.h"
#include "fonts/FontListModel.h"
#include "tests/support/BuiltCatalogue.h"
#include "tests/support/CountingFontFiles.h"
#include "tests/support/FakeFaceSource.h"
#include "tests/support/LoggedWarnings.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

// The filter over a library of fixed fonts, whose source tells nothing of what they cover.
class FontFilterModelTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(buildCatalogue(library)); }
    // Joins the names that pass, top to bottom, so one comparison checks names, order and count at
    // once; no rows give an empty string.
    QString rows() const
    {
        QStringList names;
        for (int row = 0; row < filter.rowCount(); ++row)
            names.append(filter.face(row));
        return names.join(u'|');
    }

    // Members are built from here down and destroyed from the bottom up, so the filter goes before
    // the model and the model before the library. Tests change the installed fonts by assigning to
    // faces and building again.
    FakeFaceSource faces = FakeFaceSource::fromNames({"Café Ünicode", "Noto Sans Malayalam", "Noto Serif", "Őrült"});
    CountingFontFiles fontFiles;
    FontLibrary library{faces, fontFiles};
    FontListModel model{library};
    FontFilterModel filter{model};
};

TEST_F(FontFilterModelTest, KeepsTheNamesThatHoldEveryWord)
{
    // Letter case and accents don't count, but one name must hold all the words: "sans serif"
    // finds nothing, as one Noto name has the first word and the other the second.
    const struct {
        const char *filter;
        const char *rows;
    } cases[] = {
        {"", "Café Ünicode|Noto Sans Malayalam|Noto Serif|Őrült"},
        {"noto", "Noto Sans Malayalam|Noto Serif"},
        {"cafe unicode", "Café Ünicode"},
        {"ORULT", "Őrült"},
        {"sans serif", ""},
        {":a", ""}, // nothing is known to cover anything
        {"lang:en", ""},
    };
    for (const auto &c : cases) {
        filter.setFilterText(QString::fromUtf8(c.filter));
        EXPECT_EQ(rows(), QString::fromUtf8(c.rows)) << c.filter;
        EXPECT_EQ(filter.filters(), *c.filter != 0) << c.filter;
    }
    // Relies on the last case above having left no row; the 4 counts the families before
    // filtering.
    EXPECT_EQ(filter.summary(), QStringLiteral("0 of 4 families"));
}

TEST_F(FontFilterModelTest, FindsTheRowOfAFamilyOrOfTheFirstThatPassesAfterIt)
{
    filter.setFilterText(QStringLiteral("noto"));
    EXPECT_EQ(filter.rowAtOrAfter(QStringLiteral("Noto Serif")), 1);
    EXPECT_EQ(filter.rowAtOrAfter(QStringLiteral("Café Ünicode")), 0) << "filtered out: the next that passes";
    EXPECT_EQ(filter.rowAtOrAfter(QStringLiteral("Őrült")), 1) << "none after it passes: the last row";
    // Unfiltered, Café Ünicode is row 0, Noto Sans Malayalam 1 and Noto Serif 2, so row 1 of the
    // filter leads back to row 2 of the model.
    EXPECT_EQ(filter.sourceRow(1), 2);
    filter.setFilterText(QStringLiteral("nothing"));
    EXPECT_EQ(filter.rowAtOrAfter(QStringLiteral("Noto Serif")), -1);
}

TEST_F(FontFilterModelTest, ANewCatalogueIsFilteredByItsOwnNames)
{
    // Set once, before the reload: the text has to outlast the old catalogue and apply to the new
    // names without being set again.
    filter.setFilterText(QStringLiteral("grotesk"));
    EXPECT_EQ(rows(), QString());
    faces = FakeFaceSource::fromNames({"Őrült Grotesk", "Noto Serif"});
    ASSERT_TRUE(buildCatalogue(library));
    EXPECT_EQ(rows(), QStringLiteral("Őrült Grotesk"));
}

// Qt's own checker of models finds nothing wrong in the filter as the filter's text changes and
// catalogues come, grow, shrink and empty under it.
TEST_F(FontFilterModelTest, KeepsTheRulesOfQtModelsThroughFiltersAndReloads)
{
    const LoggedWarnings warnings;
    // In Warning mode the tester logs what it finds and fails nothing itself, so the log is opened
    // before it and checked at the end.
    const QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::Warning);
    const struct {
        const char *filter;
        QStringList names;
        const char *rows;
    } steps[] = {
        {"noto", {"Café Ünicode", "Noto Sans Malayalam", "Noto Serif", "Őrült"}, "Noto Sans Malayalam|Noto Serif"},
        {"noto", {"Noto Serif", "Noto Sans", "Őrült Grotesk"}, "Noto Sans|Noto Serif"},
        {"grotesk", {"Noto Serif", "Noto Sans", "Őrült Grotesk"}, "Őrült Grotesk"},
        {"", {"Noto Serif", "Noto Sans", "Őrült Grotesk"}, "Noto Sans|Noto Serif|Őrült Grotesk"},
        {"serif", {"Noto Serif"}, "Noto Serif"},
        {"sans", {"Noto Serif"}, ""},
        {"", {}, ""},
    };
    for (const auto &step : steps) {
        // The new text meets the previous step's names first, then the catalogue changes under it:
        // "serif" narrows three families to one before the reload takes the other two away.
        filter.setFilterText(QString::fromUtf8(step.filter));
        faces = FakeFaceSource::fromNames(step.names);
        ASSERT_TRUE(buildCatalogue(library));
        EXPECT_EQ(rows(), QString::fromUtf8(step.rows)) << step.filter;
    }
    EXPECT_TRUE(warnings.text().isEmpty()) << warnings.text().toStdString();
}

} // namespace
