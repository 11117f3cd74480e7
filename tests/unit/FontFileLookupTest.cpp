// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/FontFileLookup.h"

#include "core/registry/FontsRegistry.h"
#include "core/registry/RegistryData.h"
#include "tests/support/FakeFaceSource.h"
#include "viewer/ViewerCommand.h"

#include <gtest/gtest.h>

namespace {

using FontFileLookup::LookUpFontFile;
using FontFileLookup::NoFontFileMarker;

// A fonts registry holding exactly the values a test gives it.
class MemoryRegistry : public Registry
{
public:
    // Tests fill this directly, because createKey() refuses. A QHash tells letter case apart,
    // which registry value names don't, so reading goes through value().
    QHash<QString, RegValue> values; // in the fonts key, by name
    // With false the key is gone for hasKey() and value() alike, whatever values holds. The "no
    // fonts key" case relies on this: it has a matching value and must still get the marker.
    bool hasFontsKey = true;

protected:
    bool hasKey(const QString &path) const override
    {
        // The prefix test makes the keys above the fonts key exist too, as they would in a real
        // registry. Both sides are folded, so letter case in the path doesn't matter.
        return hasFontsKey && RegistryData::fold(FontsRegistry::kFontsKeyNT).startsWith(RegistryData::fold(path));
    }
    bool createKey(const QString &, QString *) override { return false; }
    std::optional<RegValue> value(const QString &path, const QString &name) const override
    {
        // Only the fonts key itself has values; a key above it exists but holds none.
        if (!hasFontsKey || RegistryData::fold(path) != RegistryData::fold(FontsRegistry::kFontsKeyNT))
            return std::nullopt;
        // Searched one by one because a hash lookup would miss a name in another letter case: "Tpr
        // Sans Bold (TrueType)" has to find "TPR SANS BOLD (TRUETYPE)".
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.value();
        }
        return std::nullopt;
    }
};

// A family with two TrueType full names and one that is not TrueType.
const FakeFaceSource kFaces({
    FaceReport{"Tpr Sans", "Tpr Sans Regular", true, "/f/a.ttf", 0, {}, false},
    FaceReport{"Tpr Sans", "Tpr Sans Bold", true, "/f/b.ttf", 0, {}, false},
    FaceReport{"Tpr Bitmap", "Tpr Bitmap", false, "/f/c.bdf", 0, {}, false},
});

struct LookupCase {
    const char *what;
    QString face;
    QString valueName; // "" for no value
    RegValue value;
    QString expected;
    // Last and with a default, so that only the case without a fonts key has to give it.
    bool hasKey = true;
};

// Empty, but needed: TEST_P and INSTANTIATE_TEST_SUITE_P are tied together by this class name, and
// its base provides GetParam().
class LookUpFontFileTest : public testing::TestWithParam<LookupCase>
{
};

// Each case gets a registry of its own with at most one value, so the answer shows exactly which
// value name was asked for. A case without a value name leaves the registry empty.
TEST_P(LookUpFontFileTest, AnswersAsTheRegistryHoldsIt)
{
    const LookupCase &c = GetParam();
    MemoryRegistry hklm;
    hklm.hasFontsKey = c.hasKey;
    if (!c.valueName.isEmpty())
        hklm.values.insert(c.valueName, c.value);
    EXPECT_EQ(LookUpFontFile(hklm, kFaces, c.face), c.expected) << c.what;
}

// The value name asked for when the face is "Tpr Sans": "Tpr Sans Bold" sorts before "Tpr Sans
// Regular", although kFaces lists the regular font first.
const QString kBold = QStringLiteral("Tpr Sans Bold (TrueType)");

// The first six cases settle the name that is looked up, the others what its value may be. "Tpr
// Other" has no reports at all and falls back to its family name, while "Tpr Bitmap" has one that
// isn't TrueType and therefore misses even a value under its own name. String values come back
// unchanged, without expanding %HOME% or shortening a path; a missing or empty value and any other
// type tried here give the marker.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookUpFontFileTest,
    testing::Values(
        LookupCase{"the first full name in sort order, with the suffix", "Tpr Sans", kBold,
                   RegValue::fromString("b.ttf"), "b.ttf"},
        LookupCase{"the full name's letter case does not matter", "tpr sans", "TPR SANS BOLD (TRUETYPE)",
                   RegValue::fromString("b.ttf"), "b.ttf"},
        LookupCase{"another full name of the family is not looked at", "Tpr Sans", "Tpr Sans Regular (TrueType)",
                   RegValue::fromString("a.ttf"), NoFontFileMarker},
        LookupCase{"only the suffixed name is asked for", "Tpr Sans", "Tpr Sans Bold", RegValue::fromString("b.ttf"),
                   NoFontFileMarker},
        LookupCase{"a family without full names is looked up by its own name", "Tpr Other", "Tpr Other (TrueType)",
                   RegValue::fromString("o.ttf"), "o.ttf"},
        LookupCase{"a font that is not TrueType is looked up as \"No info\"", "Tpr Bitmap", "Tpr Bitmap (TrueType)",
                   RegValue::fromString("c.bdf"), NoFontFileMarker},
        LookupCase{"no value", "Tpr Sans", "", {}, NoFontFileMarker},
        LookupCase{"no fonts key", "Tpr Sans", kBold, RegValue::fromString("b.ttf"), NoFontFileMarker, false},
        LookupCase{"an empty value", "Tpr Sans", kBold, RegValue::fromString(""), NoFontFileMarker},
        LookupCase{"binary data", "Tpr Sans", kBold, RegValue{REG_BINARY, QByteArray("b.ttf")}, NoFontFileMarker},
        LookupCase{"a number", "Tpr Sans", kBold, RegValue::fromDword(7), NoFontFileMarker},
        LookupCase{"an expandable string, unexpanded", "Tpr Sans", kBold,
                   RegValue::fromString("%HOME%/b.ttf", REG_EXPAND_SZ), "%HOME%/b.ttf"},
        LookupCase{"a full path, as it stands", "Tpr Sans", kBold, RegValue::fromString("/usr/share/fonts/b.ttf"),
                   "/usr/share/fonts/b.ttf"}));

// Here the real FontsRegistry makes the values from the same faces, so the test fails if the names
// it gives them and the names LookUpFontFile asks for drift apart. The file comes back with its
// full path.
TEST(LookUpFontFile, FindsAnInstalledFontThroughTheFontsRegistry)
{
    const FakeFaceSource faces({FaceReport{"Tpr Sans", "Tpr Sans", true, "/fonts/TprSans.ttf", 0, {}, false}});
    FontsRegistry hklm(faces);
    EXPECT_EQ(LookUpFontFile(hklm, faces, QStringLiteral("Tpr Sans")), QStringLiteral("/fonts/TprSans.ttf"));
    EXPECT_EQ(LookUpFontFile(hklm, faces, QStringLiteral("Tpr Missing")), NoFontFileMarker);
}

// Only the arguments for viewing are listed; those for printing are derived from them in the test.
struct CommandCase {
    const char *what;
    QString registered; // the fonts registry's entry
    QString fontsFolder;
    QStringList view; // the viewer's arguments for viewing
};

class ViewerCommandTest : public testing::TestWithParam<CommandCase>
{
};

// Follows the two steps from a registry entry to a command: fontPath() makes the entry a full
// path, then make() puts that path into the arguments for the chosen action.
TEST_P(ViewerCommandTest, GivesTheViewerTheFilesFullPath)
{
    const CommandCase &c = GetParam();
    const QString path = ViewerCommand::fontPath(c.registered, c.fontsFolder);
    const ViewerCommand view = ViewerCommand::make(ViewerCommand::View, path);
    EXPECT_EQ(view.program, QStringLiteral("fontview")) << c.what;
    EXPECT_EQ(view.arguments, c.view) << c.what;
    const ViewerCommand print = ViewerCommand::make(ViewerCommand::Print, path);
    // Printing differs only by a "/p" in front, so the first case expects "/p" and then
    // "/home/u/.local/share/fonts/a.ttf".
    EXPECT_EQ(print.arguments, QStringList{"/p"} + c.view) << c.what;
}

// An entry that is already an absolute path is kept and the folder isn't used, so neither its
// letter case nor its final slash matters. Only a bare name is joined to the folder with a slash,
// and so an empty folder gives "/a.ttf". Arguments are a list and not one command line, which is
// why the last case expects quotes, spaces and "$(x)" without escapes.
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
