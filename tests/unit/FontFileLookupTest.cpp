// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/FontFileLookup.h"

#include "core/registry/FontsRegistry.h"
#include "core/registry/RegistryData.h"
#include "platform/FontconfigFaceSource.h"
#include "tests/support/FakeFaceSource.h"
#include "tests/support/InstalledStyles.h"
#include "viewer/ViewerCommand.h"

#include <gtest/gtest.h>

namespace {

using FontFileLookup::LookUpFontFile;
using FontFileLookup::NoFontFileMarker;

// A fonts registry holding exactly the values a test gives it.
class MemoryRegistry : public Registry
{
public:
    QHash<QString, RegValue> values; // in the fonts key, by name
    // False makes hasKey and value both deny the key, even when values holds an entry.
    bool hasFontsKey = true;

protected:
    // A prefix test, so the parents of the fonts key exist as well as the key itself; both sides
    // are folded alike before they are compared.
    bool hasKey(const QString &path) const override
    {
        return hasFontsKey && RegistryData::fold(FontsRegistry::kFontsKeyNT).startsWith(RegistryData::fold(path));
    }
    bool createKey(const QString &, QString *) override { return false; }
    std::optional<RegValue> value(const QString &path, const QString &name) const override
    {
        if (!hasFontsKey || RegistryData::fold(path) != RegistryData::fold(FontsRegistry::kFontsKeyNT))
            return std::nullopt;
        // Value names are matched without letter case, which a QHash lookup by key can't do, so
        // the entries are walked. TPR SANS REGULAR (TRUETYPE) is thus found when Tpr Sans Regular
        // (TrueType) is asked for.
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.value();
        }
        return std::nullopt;
    }
};

// Makes a report whose file path is built from the full name. A regularDistance of 0 marks a
// regular font, and among a family's TrueType fonts the lookup prefers the smallest.
FaceReport font(const char *face, const char *fullName, bool trueType, int regularDistance)
{
    FaceReport report{face, fullName, trueType, QStringLiteral("/f/%1").arg(QLatin1String(fullName)), 0, {}, false};
    report.regularDistance = regularDistance;
    return report;
}

// A family whose bold face sorts before its regular one, and one that is not TrueType.
const FakeFaceSource kFaces({
    font("Tpr Sans", "Tpr Sans Bold", true, 120),
    font("Tpr Sans", "Tpr Sans Regular", true, 0),
    font("Tpr Bitmap", "Tpr Bitmap", false, 0),
});

struct LookupCase {
    const char *what;
    QString face;
    QString valueName; // "" for no value
    RegValue value;
    QString expected;
    // Last and defaulted, so that only the row about a missing key has to give it.
    bool hasKey = true;
};

class LookUpFontFileTest : public testing::TestWithParam<LookupCase>
{
};

// Follows the whole lookup: the faces give a full name, the TrueType suffix is added, and the
// registry is asked for that name. For Tpr Sans the distances are 120 and 0, so the regular font
// wins although Bold sorts first, and the value asked for is Tpr Sans Regular (TrueType).
TEST_P(LookUpFontFileTest, AnswersAsTheRegistryHoldsIt)
{
    const LookupCase &c = GetParam();
    MemoryRegistry hklm;
    hklm.hasFontsKey = c.hasKey;
    if (!c.valueName.isEmpty())
        hklm.values.insert(c.valueName, c.value);
    EXPECT_EQ(LookUpFontFile(hklm, kFaces, c.face), c.expected) << c.what;
}

const QString kRegular = QStringLiteral("Tpr Sans Regular (TrueType)");

// Several rows that expect the marker still store a file name, so a looser lookup would show:
// b.ttf under the bold name, a.ttf without the suffix, a.ttf as binary data. The data's type
// decides as well as the value's name, and a string's text comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookUpFontFileTest,
    testing::Values(
        LookupCase{"the regular font's full name, with the suffix", "Tpr Sans", kRegular, RegValue::fromString("a.ttf"),
                   "a.ttf"},
        LookupCase{"the full name's letter case does not matter", "tpr sans", "TPR SANS REGULAR (TRUETYPE)",
                   RegValue::fromString("a.ttf"), "a.ttf"},
        LookupCase{"another full name of the family is not looked at, though it sorts first", "Tpr Sans",
                   "Tpr Sans Bold (TrueType)", RegValue::fromString("b.ttf"), NoFontFileMarker},
        LookupCase{"only the suffixed name is asked for", "Tpr Sans", "Tpr Sans Regular", RegValue::fromString("a.ttf"),
                   NoFontFileMarker},
        LookupCase{"a family without full names is looked up by its own name", "Tpr Other", "Tpr Other (TrueType)",
                   RegValue::fromString("o.ttf"), "o.ttf"},
        LookupCase{"a font that is not TrueType is looked up as \"No info\"", "Tpr Bitmap", "Tpr Bitmap (TrueType)",
                   RegValue::fromString("c.bdf"), NoFontFileMarker},
        LookupCase{"no value", "Tpr Sans", "", {}, NoFontFileMarker},
        LookupCase{"no fonts key", "Tpr Sans", kRegular, RegValue::fromString("a.ttf"), NoFontFileMarker, false},
        LookupCase{"an empty value", "Tpr Sans", kRegular, RegValue::fromString(""), NoFontFileMarker},
        LookupCase{"binary data", "Tpr Sans", kRegular, RegValue{REG_BINARY, QByteArray("a.ttf")}, NoFontFileMarker},
        LookupCase{"a number", "Tpr Sans", kRegular, RegValue::fromDword(7), NoFontFileMarker},
        LookupCase{"an expandable string, unexpanded", "Tpr Sans", kRegular,
                   RegValue::fromString("%HOME%/a.ttf", REG_EXPAND_SZ), "%HOME%/a.ttf"},
        LookupCase{"a full path, as it stands", "Tpr Sans", kRegular, RegValue::fromString("/usr/share/fonts/a.ttf"),
                   "/usr/share/fonts/a.ttf"}));

// The rows fix the order of the rules: TrueType fonts go before others, fonts without a full name
// are passed over, the smallest distance wins, and equal distances fall to sort order. Of 30, 130
// and 20 the font at 20 is taken; of three at 0, F Book sorts before F Regular and F Roman.
TEST(LookUpFontFile, NamesTheFontThatStandsForTheFace)
{
    const struct {
        const char *what;
        QList<FaceReport> fonts;
        QString fullName;
    } cases[] = {
        {"the most regular font, whatever the names' order",
         {font("F", "F Bold", true, 120), font("F", "F Regular", true, 0), font("F", "F Italic", true, 100000)},
         "F Regular"},
        {"the nearest to regular where none is",
         {font("F", "F Light", true, 30), font("F", "F Black", true, 130), font("F", "F Medium", true, 20)},
         "F Medium"},
        {"of fonts as regular, the first in sort order",
         {font("F", "F Roman", true, 0), font("F", "F Book", true, 0), font("F", "F Regular", true, 0)},
         "F Book"},
        {"a font without a full name, as a variable font's own entry, stands for nothing",
         {font("F", "", true, 0), font("F", "F Light", true, 30)},
         "F Light"},
        {"a TrueType font before a more regular font of another kind",
         {font("F", "F 8", false, 0), font("F", "F Bold", true, 120)},
         "F Bold"},
        {"fonts that are not TrueType alone give \"No info\"",
         {font("F", "F 10", false, 120), font("F", "F 8", false, 0)},
         "No info"},
        {"without full names, the face name", {font("F", "", true, 0)}, "F"},
        {"without fonts, the face name", {}, "F"},
    };
    for (const auto &c : cases) {
        // Left empty, so the lookup finds no file; the full name must be filled in all the same.
        MemoryRegistry hklm;
        QString fullName;
        LookUpFontFile(hklm, FakeFaceSource(c.fonts), QStringLiteral("F"), &fullName);
        EXPECT_EQ(fullName, c.fullName) << c.what;
    }
}

// Uses FontsRegistry in place of MemoryRegistry, so the value names it offers must agree with the
// ones the lookup asks for. A face without fonts is looked up by its own name and ends at the
// marker.
TEST(LookUpFontFile, FindsAnInstalledFontThroughTheFontsRegistry)
{
    const FakeFaceSource faces({FaceReport{"Tpr Sans", "Tpr Sans", true, "/fonts/TprSans.ttf", 0, {}, false}});
    FontsRegistry hklm(faces);
    EXPECT_EQ(LookUpFontFile(hklm, faces, QStringLiteral("Tpr Sans")), QStringLiteral("/fonts/TprSans.ttf"));
    EXPECT_EQ(LookUpFontFile(hklm, faces, QStringLiteral("Tpr Missing")), NoFontFileMarker);
}

// "Tpr Styles Bold" and "Tpr Styles Italic" sort before "Tpr Styles Regular", as about 300 of
// Debian's families' bold faces sort before their regular ones.
TEST(LookUpFontFile, FindsTheRegularFontOfAnInstalledFamily)
{
    const FontconfigFaceSource faces;
    const InstalledStyles styles;
    ASSERT_TRUE(styles.installed());
    // Must follow the installing and come before the registry is built and asked, so that the new
    // family can be among the faces.
    ASSERT_TRUE(faces.bringUpToDate());
    FontsRegistry hklm(faces);
    QString fullName;
    // A bare file name here, where the path in the test above came back whole;
    // ViewerCommand::fontPath puts the folder in front of such a name.
    EXPECT_EQ(LookUpFontFile(hklm, faces, QStringLiteral("Tpr Styles"), &fullName),
              QStringLiteral("TprStyles-Regular.ttf"))
        << "in the user's fonts folder, by its name";
    EXPECT_EQ(fullName, QStringLiteral("Tpr Styles Regular"));
}

struct CommandCase {
    const char *what;
    QString registered; // the fonts registry's entry
    QString fontsFolder;
    QStringList view; // the viewer's arguments for viewing
};

class ViewerCommandTest : public testing::TestWithParam<CommandCase>
{
};

// Takes the way on from a registry entry to the viewer: fontPath makes the entry a full path, and
// make wraps that path in a command, once for viewing and once for printing.
TEST_P(ViewerCommandTest, GivesTheViewerTheFilesFullPath)
{
    const CommandCase &c = GetParam();
    const QString path = ViewerCommand::fontPath(c.registered, c.fontsFolder);
    const ViewerCommand view = ViewerCommand::make(ViewerCommand::View, path);
    EXPECT_EQ(view.program, QStringLiteral("fontview")) << c.what;
    EXPECT_EQ(view.arguments, c.view) << c.what;
    const ViewerCommand print = ViewerCommand::make(ViewerCommand::Print, path);
    // Printing differs only by /p, which has to come before the path.
    EXPECT_EQ(print.arguments, QStringList{"/p"} + c.view) << c.what;
}

// A bare name is joined to the folder with one slash, even when the folder is empty, which gives
// /a.ttf; an entry that begins with a slash is left alone, letter case included. In the last row
// the list has a single element, its quotes, semicolon and $(x) unescaped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewerCommandTest,
    testing::Values(CommandCase{"a bare name lies in the fonts folder",
                                "a.ttf",
                                "/home/u/.local/share/fonts",
                                {"/home/u/.local/share/fonts/a.ttf"}},
                    CommandCase{"a path stands as it is, also one in the fonts folder in another letter case",
                                "/HOME/U/.local/SHARE/fonts/a.ttf",
                                "/home/u/.local/share/fonts",
                                {"/HOME/U/.local/SHARE/fonts/a.ttf"}},
                    CommandCase{"a path in the fonts folder, which ends with a slash",
                                "/home/u/fonts/a.ttf",
                                "/home/u/fonts/",
                                {"/home/u/fonts/a.ttf"}},
                    CommandCase{"a path outside the fonts folder",
                                "/usr/share/fonts/a.ttf",
                                "/home/u/fonts",
                                {"/usr/share/fonts/a.ttf"}},
                    CommandCase{"an empty fonts folder", "a.ttf", "", {"/a.ttf"}},
                    CommandCase{"spaces, quotes and a semicolon stay in one argument",
                                "my \"font\"; $(x).ttf",
                                "/home/u/my fonts",
                                {"/home/u/my fonts/my \"font\"; $(x).ttf"}}));

} // namespace
