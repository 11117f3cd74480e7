// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/Registry.h"
#include "platform/FontconfigFaceSource.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextLayout>

#include <gtest/gtest.h>
#include <memory>

namespace {

// The family of the font that Qt draws text's first character in, with font's family asked for.
QString familyDrawing(const QString &text, const QString &family)
{
    QTextLayout layout(text, QFont(family));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

// The families of Qt's database, but for the three generic ones it makes up itself, joined, in
// lower case: Qt names a family after whichever of its fonts it read first, and the fixtures hold
// "Quill Mono" and "quill mono".
std::string heldFamilies()
{
    QStringList families = QFontDatabase::families();
    families.removeIf(
        [](const QString &family) { return family == u"Sans Serif" || family == u"Serif" || family == u"Monospace"; });
    return families.join(u',').toLower().toStdString();
}

// Once shared, Qt's database holds the fixtures' generic family (Tpr Sans, for sans-serif, serif
// and monospace) and the families lent since, and no other fixture font.
TEST(ToolkitFonts, QtHoldsTheGenericFamiliesAndTheFamiliesLent)
{
    FontconfigFaceSource faces;
    faces.shareWithToolkit();
    EXPECT_EQ(heldFamilies(), "tpr sans");

    // A face the user picked, one of a collection, and one known by its legacy family name.
    for (const QString &face :
         {QStringLiteral("Quill Mono"), QStringLiteral("Tpr Collection Two"), QStringLiteral("Tpr Legacy")}) {
        SCOPED_TRACE(face.toStdString());
        faces.letToolkitDraw({face});
        EXPECT_EQ(QFontInfo(QFont(face)).family().toLower(), face.toLower());
        EXPECT_EQ(familyDrawing(QStringLiteral("Abc"), face).toLower(), face.toLower());
    }
    // The program's controls' fonts go by substituteFamily(), which lends its answer.
    EXPECT_EQ(faces.substituteFamily(QStringLiteral("Tpr Greek Only")), QStringLiteral("Tpr Greek Only"));
    EXPECT_EQ(heldFamilies(), "quill mono,tpr collection two,tpr greek only,tpr legacy,tpr sans");
    // Bold comes from the family's bold font, not made up from its regular one.
    EXPECT_TRUE(QFontDatabase::styles(QStringLiteral("Tpr Sans")).contains(QStringLiteral("Bold")));
}

// A font installed while the program runs is drawn by Qt once lent, and the families lent before
// stay.
TEST(ToolkitFonts, TakesTheFontsInstalledSince)
{
    FontconfigFaceSource faces;
    faces.shareWithToolkit();
    faces.letToolkitDraw({QStringLiteral("Quill Mono")});
    const QString folder = Registry::userFontsFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(TestEnvironment::fixtureSpareFont(), folder + QStringLiteral("/TprSpare.ttf")));
    ASSERT_TRUE(faces.bringUpToDate());
    faces.letToolkitDraw({QStringLiteral("Tpr Spare")});
    EXPECT_EQ(heldFamilies(), "quill mono,tpr sans,tpr spare");
    EXPECT_EQ(familyDrawing(QStringLiteral("Abc"), QStringLiteral("Tpr Spare")), QStringLiteral("Tpr Spare"));
}

// Text of the family drawn into an image at pixelSize, as a control draws it.
QImage drawn(const QString &family, const QString &text, int pixelSize)
{
    QImage image(400, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QFont font(family);
    font.setPixelSize(pixelSize);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QPoint(4, 80), text);
    return image;
}

// Qt draws a family lent from the user's fonts folder from bytes it holds: a file cut short,
// emptied, rewritten, replaced or removed under it is no mapping that dies (SIGBUS) or shows other
// bytes under the tables Qt parsed, and once lent again the family is what the file holds now.
TEST(ToolkitFonts, DrawsAUsersFontOnWhateverBecomesOfItsFile)
{
    FontconfigFaceSource faces;
    faces.shareWithToolkit();
    const QString folder = Registry::userFontsFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString shown = folder + QStringLiteral("/TprSpare.ttf");
    QFile::remove(shown); // as another test left it
    for (const auto &c : TestEnvironment::kFileChanges) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::copy(TestEnvironment::fixtureSpareFont(), shown));
        faces.bringUpToDate();
        faces.letToolkitDraw({QStringLiteral("Tpr Spare")});
        ASSERT_EQ(familyDrawing(QStringLiteral("Abc"), QStringLiteral("Tpr Spare")), QStringLiteral("Tpr Spare"));
        const QImage before = drawn(QStringLiteral("Tpr Spare"), QStringLiteral("Abc"), 30);

        ASSERT_TRUE(TestEnvironment::changeFile(shown, c.change));
        EXPECT_EQ(drawn(QStringLiteral("Tpr Spare"), QStringLiteral("Abc"), 30), before) << "the bytes Qt holds";
        drawn(QStringLiteral("Tpr Spare"), QStringLiteral("Wxyz{}"), 61); // glyphs and a size not read before
        faces.letToolkitDraw({QStringLiteral("Tpr Spare")});
        drawn(QStringLiteral("Tpr Spare"), QStringLiteral("Wxyz{}"), 47);

        QFile::remove(shown);
        faces.bringUpToDate();
        faces.letToolkitDraw({QStringLiteral("Tpr Spare")});
        EXPECT_NE(familyDrawing(QStringLiteral("Abc"), QStringLiteral("Tpr Spare")), QStringLiteral("Tpr Spare"))
            << "its bytes given back with its file";
    }
}

// A source over the fixture fonts, shared with Qt, whose configuration has rules besides.
class SharedFixtures
{
public:
    explicit SharedFixtures(const QString &rules)
    {
        const QString conf = m_dir.filePath(QStringLiteral("fonts.conf"));
        EXPECT_TRUE(TestEnvironment::writeFile(
            conf, QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
                                 "  %3\n</fontconfig>\n")
                      .arg(TestEnvironment::fixtureFontsFolder(), m_dir.filePath(QStringLiteral("cache")), rules)
                      .toUtf8()));
        const QByteArray fixtures = qgetenv("FONTCONFIG_FILE");
        qputenv("FONTCONFIG_FILE", QFile::encodeName(conf));
        m_faces = std::make_unique<FontconfigFaceSource>();
        m_faces->shareWithToolkit();
        qputenv("FONTCONFIG_FILE", fixtures);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FontconfigFaceSource> m_faces;
};

const QString kGreekForSansSerif = QStringLiteral(
    "<alias binding=\"same\"><family>sans-serif</family><prefer><family>Tpr Greek Only</family></prefer></alias>");

// Where no generic family covers a language, text of it still finds a font: here the generic
// families are a Greek face alone, and Latin text comes from a font of the fixtures that has it.
TEST(ToolkitFonts, TextThatNoGenericFamilyCoversFindsAFontOfItsLanguage)
{
    const SharedFixtures shared(kGreekForSansSerif);
    const QStringList families = QString::fromStdString(heldFamilies()).split(u',');
    EXPECT_TRUE(families.contains(QStringLiteral("tpr greek only")));
    EXPECT_EQ(families.size(), 2) << heldFamilies();
    EXPECT_EQ(familyDrawing(QStringLiteral("\u03b1\u03b2\u03b3"), QStringLiteral("Tpr Greek Only")),
              QStringLiteral("Tpr Greek Only"));
    const QString latin = familyDrawing(QStringLiteral("Abc"), QStringLiteral("Tpr Greek Only"));
    EXPECT_NE(latin, QStringLiteral("Tpr Greek Only"));
    EXPECT_TRUE(families.contains(latin.toLower())) << latin.toStdString();
}

// A rule can take the family names of fonts away as they are read: those fonts are no language's
// font, and Qt holds the generic family alone.
TEST(ToolkitFonts, FontsWithoutAFamilyNameAreLeftOut)
{
    const SharedFixtures shared(kGreekForSansSerif +
                                QStringLiteral("<match target=\"scan\"><test name=\"family\" compare=\"not_eq\">"
                                               "<string>Tpr Greek Only</string></test>"
                                               "<edit name=\"family\" mode=\"delete_all\"/></match>"));
    EXPECT_EQ(heldFamilies(), "tpr greek only");
}

} // namespace
