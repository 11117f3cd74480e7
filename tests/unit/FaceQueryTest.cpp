// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/FaceQuery.h"

#include "core/text/NameComparison.h"
#include "info/NameList.h"
#include "platform/FontconfigFaceSource.h"
#include "tests/support/FakeFaceSource.h"

#include <gtest/gtest.h>

namespace {

// Checks the lists of full names and scripts made for one face, first over made-up reports and
// then over the installed fixture fonts. A face name becomes a query, the query collects the
// face's fonts from a source, and the fonts fill sorted lists without duplicates. The helpers here
// build a report and flatten the lists for comparison; the reports share one file, x.ttf, which
// matters where a font is shown by its file's name.
FaceReport font(const char *face, const char *fullName, bool trueType, int charset, const char *script)
{
    return FaceReport{face, fullName, trueType, QStringLiteral("/fonts/x.ttf"), 0, {charset, script}, false};
}

QStringList names(const NameList &list)
{
    QStringList result;
    for (const NameList::Entry &e : list.entries())
        result.append(e.name);
    return result;
}

// The number stored with each entry; in the script list it is the character set.
QList<int> values(const NameList &list)
{
    QList<int> result;
    for (const NameList::Entry &e : list.entries())
        result.append(e.value);
    return result;
}

// scripts and charsets run in parallel: the character set at a position belongs to the script at
// the same position.
struct Lists {
    QStringList fullNames;
    QStringList scripts;
    QList<int> charsets;
};

// Takes the whole path from face name to lists. The fonts are collected once and fill both lists,
// and the result holds its own copies, so it may outlive the source.
Lists query(const FaceSource &faces, const QString &face)
{
    const NameComparison cmp;
    NameList fullNames(cmp);
    NameList scripts(cmp);
    FaceQuery q;
    FaceInfo::MakeFaceQuery(face, q);
    // 1 is the Windows default character set; the query does not narrow the fonts to one set, as
    // the cases with 0, 204 and 238 show.
    EXPECT_EQ(q.lfCharSet, 1);
    const FaceFonts fonts = FaceInfo::EnumerateFace(q, faces);
    FaceInfo::ListFullNames(fullNames, fonts);
    FaceInfo::ListScripts(scripts, fonts);
    return {names(fullNames), names(scripts), values(scripts)};
}

TEST(FaceQuery, ListsEachNameOnceInOrder)
{
    // In the first case four reports shrink to two names and two scripts. Sorting puts Cyrillic
    // before Western, so the character sets come out as 204, 0 although 0 was reported first. On a
    // repeated name the first spelling stays but the last number wins: "Western" reported with 0
    // and then 1 ends with 1.
    const struct {
        const char *what;
        QList<FaceReport> fonts;
        Lists expected;
    } cases[] = {
        {"a full name repeated over character sets is listed once",
         {font("F", "F Regular", true, 0, "Western"), font("F", "F Regular", true, 204, "Cyrillic"),
          font("F", "F Bold", true, 0, "Western"), font("F", "F Bold", true, 204, "Cyrillic")},
         {{"F Bold", "F Regular"}, {"Cyrillic", "Western"}, {204, 0}}},
        {"names differing only in case are listed once, as first reported",
         {font("F", "f italic", true, 0, "Western"), font("F", "F ITALIC", true, 0, "WESTERN"),
          font("F", "F Bold", true, 0, "western")},
         {{"F Bold", "f italic"}, {"Western"}, {0}}},
        {"a script reported for two character sets keeps the later one",
         {font("F", "F", true, 0, "Western"), font("F", "F", true, 1, "Western")},
         {{"F"}, {"Western"}, {1}}},
        {"fonts that are not TrueType give No info",
         {font("F", "F 8", false, 0, "Western"), font("F", "F 10", false, 238, "Central European")},
         {{"No info"}, {"Central European", "Western"}, {238, 0}}},
        {"a TrueType font without a full name, as a variable font's own entry, adds none",
         {font("F", "", true, 0, "Western"), font("F", "F Bold", true, 0, "Western")},
         {{"F Bold"}, {"Western"}, {0}}},
        {"TrueType and other fonts of one face",
         {font("F", "F Sans", true, 0, "Western"), font("F", "F 8", false, 0, "Western")},
         {{"F Sans", "No info"}, {"Western"}, {0}}},
    };
    for (const auto &c : cases) {
        // The temporary source lives until the end of this statement, which is long enough because
        // the lists are copied out.
        const Lists got = query(FakeFaceSource(c.fonts), QStringLiteral("F"));
        EXPECT_EQ(got.fullNames, c.expected.fullNames) << c.what;
        EXPECT_EQ(got.scripts, c.expected.scripts) << c.what;
        EXPECT_EQ(got.charsets, c.expected.charsets) << c.what;
    }
}

// The font lookup finds a file by the full names the font cache gives; the Information page shows
// a font whose file holds no names by the file's name.
TEST(FaceQuery, AFontWithoutNamesIsShownByItsFilesName)
{
    // The font keeps its full name in the report; the cleared flag says that its file holds no
    // names.
    FaceReport nameless = font("F", "F Regular", true, 0, "Western");
    nameless.named = false;
    // Not being TrueType outweighs the flag, so both lists say No info and the file name does not
    // appear.
    FaceReport namelessBitmap = font("F", "F", false, 0, "Western");
    namelessBitmap.named = false;
    const struct {
        QList<FaceReport> fonts;
        QStringList looked;
        QStringList shown;
    } cases[] = {
        {{nameless}, {"F Regular"}, {"x.ttf"}},
        {{namelessBitmap}, {"No info"}, {"No info"}},
        {{font("F", "F Bold", true, 0, "Western"), nameless}, {"F Bold", "F Regular"}, {"F Bold", "x.ttf"}},
    };
    const NameComparison comparison;
    // Both lists are made from the same fonts, so a difference between them comes from the listing
    // alone. In the last case the named font reads "F Bold" in both, while the other changes from
    // "F Regular" to "x.ttf".
    for (const auto &c : cases) {
        NameList looked(comparison);
        NameList shown(comparison);
        FaceInfo::ListFullNames(looked, c.fonts);
        FaceInfo::ListShownFullNames(shown, c.fonts);
        EXPECT_EQ(names(looked), c.looked);
        EXPECT_EQ(names(shown), c.shown);
    }
}

TEST(FaceQuery, AnUnknownFaceGivesTwoEmptyLists)
{
    // The source holds face F alone, so asking for G matches no report. The lists stay empty,
    // without the No info that a font that is not TrueType would add.
    const FakeFaceSource faces({font("F", "F", true, 0, "Western")});
    const Lists got = query(faces, QStringLiteral("G"));
    EXPECT_TRUE(got.fullNames.isEmpty());
    EXPECT_TRUE(got.scripts.isEmpty());
    // An empty face name must match nothing among the installed fonts either, instead of matching
    // them all.
    EXPECT_TRUE(query(FontconfigFaceSource(), QString()).scripts.isEmpty());
}

TEST(FaceQuery, AsksTheInstalledFonts)
{
    const FontconfigFaceSource faces;
    const Lists sans = query(faces, QStringLiteral("Tpr Sans"));
    EXPECT_EQ(sans.fullNames, (QStringList{"Tpr Sans", "Tpr Sans Bold"}));
    EXPECT_EQ(sans.scripts, (QStringList{"Central European", "Western"}));
    // Follows the sorted scripts: 238 for Central European, then 0 for Western.
    EXPECT_EQ(sans.charsets, (QList<int>{238, 0}));
    EXPECT_EQ(query(faces, QStringLiteral("Tpr Bitmap")).fullNames, QStringList{"No info"});
    EXPECT_EQ(query(faces, QStringLiteral("Tpr Symbol")).charsets, QList<int>{2});
    EXPECT_EQ(query(faces, QStringLiteral("Tpr Variable")).fullNames,
              (QStringList{"Tpr Variable", "Tpr Variable Bold", "Tpr Variable Light"}))
        << "the named instances, and no empty name for the variable font itself";
    EXPECT_EQ(query(faces, QStringLiteral("Tpr Windows Name")).fullNames, QStringList{"Tpr Windows Name"})
        << "the Windows record, not the Macintosh one";
    // The list is empty here, unlike that of the bitmap face above, which holds No info.
    EXPECT_TRUE(query(faces, QStringLiteral("Tpr Mac Name")).fullNames.isEmpty());
}

} // namespace
