// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FontLibrary.h"

#include "fonts/BackgroundMeasuring.h"
#include "fonts/FaceRenderer.h"
#include "fonts/FontListModel.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/FreeTypeFontFiles.h"
#include "tests/support/BuiltCatalogue.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kPixelSize = 19;

// The sizes of the library's names, drawn in their own faces.
QList<QSize> nameSizes(FontLibrary &library)
{
    QList<QSize> sizes;
    for (const QString &face : library.fontList())
        sizes.append(library.renderer().nameSize(face, kPixelSize, QFont()));
    return sizes;
}

// The library over the fixture fonts with its model, and a background measuring for it.
class FixtureLibrary : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(buildCatalogue(library)); }
    // Has the faces measured in the background, as the program does.
    void measureInTheBackground() { library.measureWith(measuring); }

    const FontconfigFaceSource faces;
    const FreeTypeFontFiles fontFiles;
    FontLibrary library{faces, fontFiles};
    FontListModel model{library};
    QTemporaryDir cache;
    const FreeTypeFontFiles measuringFiles; // the measuring thread's own
    BackgroundMeasuring measuring{measuringFiles, cache.filePath(QStringLiteral("face-measures"))};
    QSignalSpy finished{&library, &FontLibrary::measuringFinished};
};

// The fixture fonts measured in the background, as the program measures them, while the GUI thread
// draws the rows and asks the installed fonts about their faces.
TEST_F(FixtureLibrary, TheListDrawsWhileTheFacesAreMeasuredInTheBackground)
{
    ASSERT_GT(model.rowCount(), 10);
    measureInTheBackground();
    FaceRenderer &renderer = library.renderer();
    QImage canvas(400, 80, QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; finished.isEmpty() && round < 500; ++round) {
        for (int row = 0; row < model.rowCount(); ++row) {
            // As the list's rows measure and draw their names.
            const QString face = model.face(row);
            if (!library.waitsForMeasures(face))
                renderer.nameSize(face, kPixelSize, QFont());
            QPainter painter(&canvas);
            renderer.drawName(painter, QPoint(2, 2), face, kPixelSize, canvas.width(), QFont());
            faces.reportsForFace(face);
        }
        finished.wait(10);
    }
    ASSERT_EQ(finished.count(), 1);

    // What the background measured is what measuring each face's file here gives.
    FontLibrary alone(faces, fontFiles);
    ASSERT_TRUE(buildCatalogue(alone));
    EXPECT_EQ(nameSizes(library), nameSizes(alone));
}

// A font copied into the user's fonts folder is noticed, the catalogue built anew on the rebuild's
// thread while the GUI thread draws, and only the new face measured; removed, it goes again.
TEST_F(FixtureLibrary, FollowsAFontInstalledAndRemovedMeasuringOnlyTheNewFace)
{
    measureInTheBackground();
    ASSERT_TRUE(finished.wait(10000));
    QStringList measured;
    QObject::connect(&measuring, &BackgroundMeasuring::measured,
                     [&](const FaceMeasures &measures) { measured += measures.keys(); });
    QSignalSpy resets(&model, &FontListModel::modelReset);

    const QString installed =
        QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("fonts/TprSpare.ttf"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(installed).path()));
    ASSERT_TRUE(QFile::copy(TestEnvironment::fixtureSpareFont(), installed));
    QImage canvas(400, 40, QImage::Format_ARGB32_Premultiplied);
    const auto listed = [&] { return library.fontList().contains(QStringLiteral("Tpr Spare")); };
    for (int round = 0; !listed() && round < 1000; ++round) {
        QPainter painter(&canvas);
        library.renderer().drawName(painter, QPoint(2, 2), model.face(round % model.rowCount()), kPixelSize,
                                    canvas.width(), QFont());
        QTest::qWait(10);
    }
    ASSERT_TRUE(listed());
    EXPECT_EQ(resets.count(), 1);
    // The new face's run may have ended already, while the loop above waited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }, 10000));
    EXPECT_EQ(measured, QStringList{QStringLiteral("Tpr Spare")}) << "the other faces kept their measures";

    ASSERT_TRUE(QFile::remove(installed));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listed(); }, 10000));
    EXPECT_EQ(model.rowCount(), library.fontList().size());
}

} // namespace
