// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FontListModel.h"

#include "fonts/FaceRenderer.h"
#include "fonts/FontLibrary.h"
#include "tests/support/BuiltCatalogue.h"
#include "tests/support/CountingFontFiles.h"
#include "tests/support/FakeFaceSource.h"
#include "tests/support/LoggedWarnings.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The model over a library of fixed fonts, without a window.
class FontListModelTest : public testing::Test
{
protected:
    QStringList rows() const
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.append(model.index(row).data().toString());
        return names;
    }
    QSize nameSize(int row) { return library.renderer().nameSize(model.face(row), pixelSize, QFont()); }
    // A name's size as the counting font files measure it: 500 units a character, 1000 units high.
    QSize measured(const QString &name) const
    {
        // "ay" at 20 pixels: 2 characters * 500 * 20 / 1000 gives 20 wide, and 20 high; "Bee"
        // gives 30 by 20.
        return QSize(int(std::lround(name.size() * 500.0 * pixelSize / 1000)), pixelSize);
    }

    FakeFaceSource faces = FakeFaceSource::fromNames({"Bee", "ay", "Sea"});
    CountingFontFiles fontFiles;
    FontLibrary library{faces, fontFiles};
    // Read at the time of each call by both nameSize and measured, so changing it moves the real
    // and the expected size together.
    int pixelSize = 20;
    FontListModel model{library};
};

// The fixture builds no catalogue itself, which lets this test see the model empty first. The spy
// has to be in place before the build, or the reset would go uncounted.
TEST_F(FontListModelTest, ShowsTheCatalogueOnceBuilt)
{
    EXPECT_EQ(model.rowCount(), 0);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    ASSERT_TRUE(buildCatalogue(library));
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(rows(), (QStringList{"ay", "Bee", "Sea"})) << "sorted ignoring letter case";
    EXPECT_EQ(model.face(1), QStringLiteral("Bee"));
    EXPECT_EQ(model.rowCount(model.index(0)), 0) << "a list has no children";
}

TEST_F(FontListModelTest, AReloadShowsTheFontsInstalledThen)
{
    ASSERT_TRUE(buildCatalogue(library));
    // Sea stays while Dee, unknown to the first catalogue, takes row 0, so its size can be right
    // only if the renderer learned of its file in the reload.
    faces = FakeFaceSource::fromNames({"Dee", "Sea"});
    ASSERT_TRUE(buildCatalogue(library));
    EXPECT_EQ(rows(), (QStringList{"Dee", "Sea"}));
    EXPECT_EQ(nameSize(0), measured(QStringLiteral("Dee"))) << "the new face drawn from its file";
}

// Qt's own checker of models finds nothing wrong as catalogues come, grow, shrink and empty.
TEST_F(FontListModelTest, KeepsTheRulesOfQtModelsThroughEveryReload)
{
    const LoggedWarnings warnings;
    // The tester only logs in this mode, so the warnings gathered from before its construction
    // decide the result after the loop.
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // The rows go from 3 to 4, to 1, to none; no list repeats a name, so its size is the row count
    // expected.
    for (const QStringList &names : {QStringList{"Bee", "ay", "Sea"}, QStringList{"Dee", "Sea", "Eff", "Gee"},
                                     QStringList{"Sea"}, QStringList{}}) {
        faces = FakeFaceSource::fromNames(names);
        ASSERT_TRUE(buildCatalogue(library));
        EXPECT_EQ(model.rowCount(), names.size());
    }
    EXPECT_TRUE(warnings.text().isEmpty()) << warnings.text().toStdString();
}

TEST_F(FontListModelTest, SizesFollowTheSelectorSizeAtEveryRead)
{
    ASSERT_TRUE(buildCatalogue(library));
    EXPECT_EQ(nameSize(0), measured(QStringLiteral("ay")));
    pixelSize = 40;
    EXPECT_EQ(nameSize(0), measured(QStringLiteral("ay")));
    // Both sizes, 20 by 20 and then 40 by 40, come from one reading of the file. The count also
    // shows that building the catalogue measured nothing.
    EXPECT_EQ(fontFiles.measured, 1) << "a face is measured once, for every size";
}

TEST_F(FontListModelTest, FacesWaitingToBeMeasuredElsewhereAreEstimatedUntilTheMeasuringEnds)
{
    ASSERT_TRUE(buildCatalogue(library));
    QSignalSpy finished(&library, &FontLibrary::measuringFinished);
    // No background measuring runs here; the test plays its part by hand, announcing it, handing
    // over the measures of Sea alone and then ending it.
    library.setMeasuringUnderway(true);
    library.takeMeasures({{"Sea", DesignMetrics{2000, 1000, 1000, 4000}}});
    EXPECT_TRUE(library.waitsForMeasures(QStringLiteral("ay")));
    EXPECT_FALSE(library.waitsForMeasures(QStringLiteral("Sea"))) << "measured elsewhere";
    EXPECT_EQ(fontFiles.measured, 0) << "no file read while the faces are measured elsewhere";

    // Ending it releases ay too, though no measures came for it: the next nameSize measures it
    // from its file.
    library.setMeasuringUnderway(false);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(library.waitsForMeasures(QStringLiteral("ay")));
    EXPECT_EQ(nameSize(0), measured(QStringLiteral("ay")));
    // Nothing is underway by now, so a second end changes nothing and must not signal again.
    library.setMeasuringUnderway(false);
    EXPECT_EQ(finished.count(), 1) << "the end of a measuring only once";
}

} // namespace
