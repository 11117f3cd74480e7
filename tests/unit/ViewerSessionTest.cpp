// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/ViewerSession.h"

#include "core/registry/Registry.h"
#include "tests/support/FakeFaceSource.h"
#include "tests/support/FakeLauncher.h"

#include <gtest/gtest.h>

namespace {

// The session over fixed fonts, one of them in the user's fonts folder, and a launcher and a
// window system that only record.
class ViewerSessionTest : public testing::Test
{
protected:
    void SetUp() override { session.setFontsFolder(fontsFolder); }

    const QString fontsFolder = Registry::userFontsFolder();
    FakeFaceSource faces{{
        FaceReport{"Ay", "Ay Regular", true, fontsFolder + QStringLiteral("/ay.ttf"), 0, {}, false},
        FaceReport{"Bee", "Bee Regular", true, QStringLiteral("/usr/share/fonts/bee.ttf"), 0, {}, false},
        FaceReport{"Pix", "Pix", false, QStringLiteral("/usr/share/fonts/pix.pcf"), 0, {}, false},
    }};
    FakeWindowSystem windows;
    FakeLauncher launcher;
    ViewerSession session{faces, launcher, windows};
    QString error;
};

TEST_F(ViewerSessionTest, AGestureLooksTheFileUpOnce)
{
    // The list's menu looks the file up as it opens; the choice that follows takes that file.
    ASSERT_TRUE(session.lookUp(QStringLiteral("Bee")));
    ASSERT_TRUE(session.start(ViewerCommand::Print, QStringLiteral("Bee"), 0, &error));
    EXPECT_EQ(faces.faceQueries, 1);
    // A choice with no lookup before it, or after one for another face, looks the file up itself.
    ASSERT_TRUE(session.start(ViewerCommand::View, QStringLiteral("Bee"), 0, &error));
    EXPECT_EQ(faces.faceQueries, 2) << "a later gesture asks anew";
    ASSERT_TRUE(session.lookUp(QStringLiteral("Ay")));
    ASSERT_TRUE(session.start(ViewerCommand::View, QStringLiteral("Bee"), 0, &error));
    EXPECT_EQ(faces.faceQueries, 4);
    EXPECT_EQ(launcher.starts.size(), 3);
}

TEST_F(ViewerSessionTest, TheViewerGetsTheFilesFullPath)
{
    const struct {
        const char *face;
        ViewerCommand::Purpose purpose;
        QStringList arguments;
    } cases[] = {
        {"Ay", ViewerCommand::View, {"--face=Ay Regular", "--owner=77", fontsFolder + QStringLiteral("/ay.ttf")}},
        {"Bee",
         ViewerCommand::Print,
         {"--face=Bee Regular", "--owner=77", QStringLiteral("/p"), QStringLiteral("/usr/share/fonts/bee.ttf")}},
    };
    for (const auto &c : cases) {
        launcher.starts.clear();
        ASSERT_TRUE(session.start(c.purpose, QString::fromLatin1(c.face), 77, &error)) << c.face;
        ASSERT_EQ(launcher.starts.size(), 1) << c.face;
        EXPECT_EQ(launcher.starts[0].program, QStringLiteral("fontview")) << c.face;
        EXPECT_EQ(launcher.starts[0].arguments, c.arguments) << c.face;
    }
}

TEST_F(ViewerSessionTest, AFamilyWithoutAKnownFileStartsNothing)
{
    EXPECT_FALSE(session.lookUp(QStringLiteral("Pix")));
    EXPECT_FALSE(session.start(ViewerCommand::View, QStringLiteral("Pix"), 0, &error));
    EXPECT_TRUE(error.isEmpty()) << "no failure to report";
    EXPECT_TRUE(launcher.starts.isEmpty());
}

} // namespace
