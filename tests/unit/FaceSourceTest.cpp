// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/Registry.h"
#include "platform/FontconfigFaceSource.h"
#include "tests/support/InstalledStyles.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Keeps the order and the repeats of the reports, so comparing the result checks both.
QList<int> charsets(const QList<FaceReport> &reports)
{
    QList<int> result;
    for (const FaceReport &r : reports)
        result.append(r.charset.charset);
    return result;
}

class FixtureFaces : public testing::Test
{
protected:
    // GoogleTest makes a new fixture object for each test, so each starts with a source of its
    // own. It is made before the test's body runs, which is why a test that installs a font has to
    // call bringUpToDate() before it asks for it.
    FontconfigFaceSource faces;
};

TEST_F(FixtureFaces, ListsEveryFontByItsLegacyFamilyOneFamilyAfterTheOther)
{
    const QStringList names = faces.installedFaces().faceNames;
    EXPECT_EQ(names.count(QStringLiteral("Tpr Sans")), 2) << "regular and bold";
    const qsizetype sans = names.indexOf(QStringLiteral("Tpr Sans"));
    // With a count of two, the second entry directly after the first shows that the family's fonts
    // are listed together. value() gives an empty string past the end, so a wrong order fails the
    // check without reading out of range.
    EXPECT_EQ(names.value(sans + 1), QStringLiteral("Tpr Sans"));
    EXPECT_TRUE(names.contains(QStringLiteral("Tpr Legacy Heavy")));
    EXPECT_FALSE(names.contains(QStringLiteral("Tpr Legacy"))) << "the typographic family is no face name";
    EXPECT_TRUE(names.contains(QStringLiteral("Tpr Collection One")));
    EXPECT_TRUE(names.contains(QStringLiteral("Tpr Collection Two")));
    EXPECT_TRUE(names.contains(QStringLiteral("Tpr Bitmap")));
    EXPECT_EQ(names.count(QStringLiteral("Tpr Variable")), 4) << "the variable font and its default and named styles";
    EXPECT_TRUE(names.contains(QStringLiteral("Tpr Windows Name"))) << "the Windows record";
    EXPECT_FALSE(names.contains(QStringLiteral("Tpr Mac Name"))) << "not the Macintosh one";
    // Counts entries, not different names, so a fixture font added or a font left in the user's
    // folder by another test changes it.
    EXPECT_EQ(names.size(), 20) << qPrintable(names.join(u'|'));
}

TEST_F(FixtureFaces, ReportsAFontOncePerCharacterSetOfItsCodePageBits)
{
    const QList<FaceReport> reports = faces.reportsForFace(QStringLiteral("Tpr Cyrillic Greek"));
    // The order matters: 204 comes second, and so reports[1] below is the Cyrillic one.
    EXPECT_EQ(charsets(reports), (QList<int>{0, 204, 161}));
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports[1].charset.script, QStringLiteral("Cyrillic"));
    EXPECT_EQ(reports[0].fullName, QStringLiteral("Tpr Cyrillic Greek"));
    EXPECT_TRUE(reports[0].trueType);
    EXPECT_TRUE(reports[0].file.endsWith(QStringLiteral("/TprCyrillicGreek.ttf")));
}

TEST_F(FixtureFaces, FindsCharacterSetsWithoutCodePageBits)
{
    EXPECT_EQ(charsets(faces.reportsForFace(QStringLiteral("Tpr Symbol"))), QList<int>{2});
    // One font can yield many sets here as well: this one gives six reports, in this order.
    EXPECT_EQ(charsets(faces.reportsForFace(QStringLiteral("Tpr No Code Pages"))),
              (QList<int>{0, 238, 204, 161, 162, 186}));
    const QList<FaceReport> bitmap = faces.reportsForFace(QStringLiteral("Tpr Bitmap"));
    EXPECT_EQ(charsets(bitmap), QList<int>{0});
    // A failed EXPECT lets the test go on, so an empty list has to end it here, before bitmap[0]
    // is read.
    ASSERT_FALSE(bitmap.isEmpty());
    EXPECT_FALSE(bitmap[0].trueType);
}

TEST_F(FixtureFaces, MatchesFaceNamesIgnoringCaseButNotTypographicFamilies)
{
    const QList<FaceReport> sans = faces.reportsForFace(QStringLiteral("TPR SANS"));
    EXPECT_EQ(sans.size(), 4) << "two fonts, each Western and Central European";
    EXPECT_TRUE(faces.reportsForFace(QStringLiteral("Tpr Legacy")).isEmpty());
    EXPECT_EQ(faces.reportsForFace(QStringLiteral("Tpr Legacy Heavy")).size(), 1);
    EXPECT_TRUE(faces.reportsForFace(QStringLiteral("No Such Face")).isEmpty());
    const QList<FaceReport> second = faces.reportsForFace(QStringLiteral("Tpr Collection Two"));
    // The index tells apart the faces of one collection file and counts from 0, so the second face
    // has 1.
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0].index, 1);
}

// How far from the regular style fontconfig puts each font: what picks the face that stands for a
// family where "Tpr Styles Bold" and "Tpr Styles Italic" sort before "Tpr Styles Regular".
TEST_F(FixtureFaces, ReportsHowFarEachFontIsFromTheRegularStyle)
{
    // Lives until the test ends, and its destructor then removes the copies, so that the tests
    // that count the fixture fonts don't find them.
    const InstalledStyles styles;
    ASSERT_TRUE(styles.installed());
    ASSERT_TRUE(faces.bringUpToDate());
    QHash<QString, int> distances;
    // Keyed by full name, so a font reported for several character sets still makes one entry, and
    // the size checked below is the number of fonts.
    for (const FaceReport &report : faces.reportsForFace(QStringLiteral("Tpr Styles")))
        distances.insert(report.fullName, report.regularDistance);
    ASSERT_EQ(distances.size(), 3) << qPrintable(distances.keys().join(u'|'));
    EXPECT_EQ(distances.value(QStringLiteral("Tpr Styles Regular")), 0);
    EXPECT_GT(distances.value(QStringLiteral("Tpr Styles Bold")), 0);
    EXPECT_GT(distances.value(QStringLiteral("Tpr Styles Italic")), distances.value(QStringLiteral("Tpr Styles Bold")))
        << "leaning counts before weight";
}

TEST_F(FixtureFaces, FindsFilesByFullNameAndKind)
{
    const QString folder = TestEnvironment::fixtureFontsFolder();
    // The whole list is compared, so the file must appear exactly once although the bold font is
    // reported for two character sets. The path must match the fixture folder's spelling too.
    EXPECT_EQ(faces.filesForFullName(QStringLiteral("Tpr Sans Bold"), true),
              QStringList{folder + QStringLiteral("/TprSans-Bold.ttf")});
    // The name matches but the kind does not: both have to.
    EXPECT_TRUE(faces.filesForFullName(QStringLiteral("Tpr Sans Bold"), false).isEmpty());
    EXPECT_EQ(faces.filesForFullName(QStringLiteral("Tpr Bitmap Regular"), false),
              QStringList{folder + QStringLiteral("/TprBitmap.bdf")});
    // A full name that no font has gives an empty list; no substitute is looked for here, unlike
    // in substituteFamily().
    EXPECT_TRUE(faces.filesForFullName(QStringLiteral("Tahoma"), true).isEmpty());
}

TEST_F(FixtureFaces, KnowsTheRegularFontOfEveryFace)
{
    const QHash<QString, FontFile> files = faces.installedFaces().regularFonts;
    const QString folder = TestEnvironment::fixtureFontsFolder();
    // One entry per different name: of the 20 names listed, Tpr Sans takes two and Tpr Variable
    // four, so 20 - 1 - 3 = 16.
    EXPECT_EQ(files.size(), 16);
    EXPECT_EQ(files.value(QStringLiteral("Tpr Sans")), (FontFile{folder + QStringLiteral("/TprSans-Regular.ttf"), 0}));
    EXPECT_EQ(files.value(QStringLiteral("Tpr Collection Two")),
              (FontFile{folder + QStringLiteral("/TprCollection.ttc"), 1}));
    // The hash's keys are case-sensitive, so this lower-case name has an entry apart from that of
    // "Quill Mono".
    EXPECT_EQ(files.value(QStringLiteral("quill mono")),
              (FontFile{folder + QStringLiteral("/quillmono-lower.ttf"), 0}));
}

// From the listing's own character and language sets, of each face's regular font.
TEST_F(FixtureFaces, TellsWhatEachFacesRegularFontCovers)
{
    // The InstalledFaces is a temporary that is gone after this line; the shared pointer keeps the
    // coverage alive for the loop.
    const std::shared_ptr<const FaceCoverage> coverage = faces.installedFaces().coverage;
    ASSERT_TRUE(coverage);
    // An empty characters or language string leaves that question out, and covered is the answer
    // expected to whichever is asked. The row of Tpr Greek Only with "a" and "en" asks both and
    // expects false twice, while a face that does not exist covers nothing.
    const struct {
        const char *face;
        const char *characters;
        const char *language;
        bool covered;
    } cases[] = {
        {"Tpr Sans", "Őrült", "hu", true},      {"Tpr Greek Only", "αβγ", "el", true},
        {"Tpr Greek Only", "a", "en", false},   {"TPR Half lower", "abc", "", true},
        {"TPR Half lower", "A", "", false},     {"TPR Half lower", "", "de", false},
        {"Tpr Cyrillic Greek", "", "ru", true}, {"Tpr Cyrillic Greek", "", "zh", false},
        {"No Such Face", "a", "en", false},
    };
    for (const auto &c : cases) {
        const QString face = QString::fromLatin1(c.face);
        QList<char32_t> characters;
        // Goes by code points rather than UTF-16 units, so a character outside the basic plane
        // would count as one.
        for (const uint u : QString::fromUtf8(c.characters).toUcs4())
            characters.append(u);
        if (!characters.isEmpty()) {
            EXPECT_EQ(coverage->hasCharacters(face, characters), c.covered) << c.face << " " << c.characters;
        }
        if (*c.language) {
            EXPECT_EQ(coverage->coversLanguages(face, {QString::fromLatin1(c.language)}), c.covered)
                << c.face << " " << c.language;
        }
    }
}

// bringUpToDate() tells whether the fonts changed since the source last looked. The source is
// older than the copied file, so the first call gives true, the second finds nothing new, and the
// third notices the removal.
TEST_F(FixtureFaces, AnswersFromTheFontsInstalledNow)
{
    // Within the same second as the last look, and long before fontconfig's own next look.
    const QString folder = Registry::userFontsFolder();
    const QString installed = folder + QStringLiteral("/TprSpare.ttf");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(TestEnvironment::fixtureSpareFont(), installed));
    EXPECT_TRUE(faces.bringUpToDate());
    EXPECT_EQ(faces.reportsForFace(QStringLiteral("Tpr Spare")).size(), 1);
    EXPECT_FALSE(faces.bringUpToDate()) << "nothing changed since";
    QThread::msleep(20); // past the file system clock's tick
    ASSERT_TRUE(QFile::remove(installed));
    EXPECT_TRUE(faces.bringUpToDate());
    EXPECT_TRUE(faces.reportsForFace(QStringLiteral("Tpr Spare")).isEmpty());
    EXPECT_EQ(faces.reportsForFace(QStringLiteral("Tpr Sans")).size(), 4) << "the other fonts stay";
}

TEST_F(FixtureFaces, SubstitutesMissingFacesAsFontconfigDoes)
{
    EXPECT_EQ(faces.substituteFamily(QStringLiteral("Quill Mono")), QStringLiteral("Quill Mono"));
    // A well-known name gets no special treatment: it ends at the same family as the made-up one
    // below.
    EXPECT_EQ(faces.substituteFamily(QStringLiteral("MS Sans Serif")), QStringLiteral("Tpr Sans"));
    EXPECT_EQ(faces.substituteFamily(QStringLiteral("No Such Face")), QStringLiteral("Tpr Sans"));
}

// A face whose lines are absurdly tall never stands in for the program's own text, even where it
// is the family asked for: the next of fontconfig's candidates does.
TEST_F(FixtureFaces, PassesOverAFaceWithAbsurdMetrics)
{
    const QString folder = Registry::userFontsFolder();
    const QString installed = folder + QStringLiteral("/TprTall.ttf");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The tall font lies beside the spare one, outside the fixture fonts, so that only this test
    // has it installed.
    ASSERT_TRUE(QFile::copy(
        QFileInfo(TestEnvironment::fixtureSpareFont()).dir().filePath(QStringLiteral("TprTall.ttf")), installed));
    faces.bringUpToDate();
    // Without this the next check could pass for the wrong reason: a face that is not installed is
    // answered with Tpr Sans too.
    ASSERT_EQ(faces.reportsForFace(QStringLiteral("Tpr Tall")).size(), 1) << "installed";
    EXPECT_EQ(faces.substituteFamily(QStringLiteral("Tpr Tall")), QStringLiteral("Tpr Sans"));
    EXPECT_EQ(faces.substituteFamily(QStringLiteral("Tpr Sans")), QStringLiteral("Tpr Sans"));
    // The user's fonts folder is shared by the tests of this process, so a font left there would
    // upset the counts of 20 names and 16 regular fonts.
    QFile::remove(installed);
    faces.bringUpToDate();
}

} // namespace
