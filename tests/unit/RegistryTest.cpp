// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/FontsRegistry.h"
#include "core/registry/UserRegistry.h"
#include "core/settings/Settings.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/RegistryStore.h"
#include "tests/support/CountingStore.h"
#include "tests/support/FakeFaceSource.h"
#include "tests/support/TestEnvironment.h"
#include "viewer/FontFileLookup.h"

#include <gtest/gtest.h>

namespace {

// Checks the registry views that the program works through: UserRegistry, which gathers changes
// over a settings store until save, and FontsRegistry, which presents installed fonts as values
// and refuses to create keys. The tests open a key, read or write values relative to it, and
// compare the result with the file's text or with a second view of the same store. Small
// substitute stores count the writes or make them fail, and fixed faces take the place of
// installed fonts where paths matter. FontFileLookup is tried over both views.
const QString &kProgramKey = Settings::kProgramKey;

// Members are built in the order they are declared, so the file has to come before the store that
// takes its path.
class RegistryTest : public testing::Test
{
protected:
    TempStore file;
    RegistryStore store{file.path()};
    FontconfigFaceSource faces;
};

TEST_F(RegistryTest, OpensKeysOnlyWhenAskedToCreateThem)
{
    UserRegistry hkcu(store);
    // The store is still empty, so opening without the create flag has to fail and must not make
    // the key on the way.
    EXPECT_FALSE(hkcu.openKey(kProgramKey, false));
    ASSERT_TRUE(hkcu.openKey(kProgramKey, true));
    // Negative numbers are stored as their 32-bit pattern: 4294967296 - 20 is 4294967276, which is
    // ffffffec in the file.
    ASSERT_TRUE(hkcu.writeInteger(QStringLiteral("x"), -20));
    ASSERT_TRUE(hkcu.openKey(QStringLiteral(".memSample_Lines"), true)) << "relative to the open key";
    ASSERT_TRUE(hkcu.writeString(QStringLiteral("Count"), QStringLiteral("0")));
    // The path leaves out the root key's name, although the file writes it in front.
    EXPECT_EQ(hkcu.currentPath(), QStringLiteral("Software\\Quillfen\\Typorama\\.memSample_Lines"));
    ASSERT_TRUE(hkcu.save());
    EXPECT_TRUE(file.contents().contains("[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama]\n\"x\"=dword:ffffffec\n"));

    // A second view over the same store sees only what was saved, so the values read here have
    // been through the file.
    UserRegistry again(store);
    ASSERT_TRUE(again.openKey(kProgramKey, false));
    // Asked for as "X" though written as "x": value names ignore case.
    EXPECT_EQ(again.readInteger(QStringLiteral("X")), -20);
    again.deleteKey(QStringLiteral(".memSample_Lines"));
    // The deletion shows in this view before it is saved; the file loses the key only at the save
    // below.
    EXPECT_FALSE(again.keyExists(QStringLiteral(".memSample_Lines")));
    ASSERT_TRUE(again.save());
    EXPECT_FALSE(file.contents().contains("memSample_Lines"));
}

TEST_F(RegistryTest, WritesReachTheStoreTogetherAtSave)
{
    // Wraps the fixture's store, so the writes are counted and still reach the file.
    CountingStore counting(store);
    UserRegistry hkcu(counting);
    ASSERT_TRUE(hkcu.openKey(kProgramKey, true));
    for (Settings::Id id : Settings::kDirectValues)
        ASSERT_TRUE(hkcu.writeInteger(Settings::valueName(id), 7));
    EXPECT_EQ(hkcu.readInteger(QStringLiteral("height")), 7) << "a write shows at once";
    EXPECT_EQ(counting.writes, 0);
    EXPECT_TRUE(file.contents().isEmpty());
    ASSERT_TRUE(hkcu.save());
    EXPECT_EQ(counting.writes, 1);
    // All the values land under a single key, one for each of the five names written above.
    EXPECT_EQ(store.read().keys().first()->values.size(), 5);
    ASSERT_TRUE(hkcu.save());
    EXPECT_EQ(counting.writes, 1) << "nothing new, nothing written";
}

// A store on a full disk.
class FullStore : public SettingsStore
{
public:
    RegistryData read() const override { return {}; }
    // Always fails and fills in the reason. It writes through the pointer without a check, so the
    // caller has to pass one that is not null.
    bool write(const RegistryChanges &, QString *error) override
    {
        *error = QStringLiteral("No space left on device");
        return false;
    }
};

TEST(UserRegistry, AFailedSaveNamesTheFirstValueAndKeepsTheChanges)
{
    FullStore full;
    UserRegistry hkcu(full);
    ASSERT_TRUE(hkcu.openKey(kProgramKey, true));
    // Written first, so this is the name the error message has to give, although "x" is waiting to
    // be saved as well.
    ASSERT_TRUE(hkcu.writeInteger(QStringLiteral("RxTrayIcon_Active"), 1));
    ASSERT_TRUE(hkcu.writeInteger(QStringLiteral("x"), 1));
    QString error;
    EXPECT_FALSE(hkcu.save(&error));
    EXPECT_EQ(error, QStringLiteral("Failed to set data for 'RxTrayIcon_Active': No space left on device"));
    // The change is still there after the failure, so the program goes on with the value and a
    // later save can try again.
    EXPECT_EQ(hkcu.readInteger(QStringLiteral("x")), 1);
}

TEST_F(RegistryTest, ReadingAValueOfAnotherTypeIsAnError)
{
    UserRegistry hkcu(store);
    ASSERT_TRUE(hkcu.openKey(kProgramKey, true));
    ASSERT_TRUE(hkcu.writeString(QStringLiteral("width"), QStringLiteral("100")));
    QString error;
    // The text "100" would convert to a number, but the stored type decides: a string is refused
    // and not converted.
    EXPECT_FALSE(hkcu.readInteger(QStringLiteral("width"), &error));
    EXPECT_EQ(error, QStringLiteral("Invalid data type for 'width'"));
    EXPECT_EQ(hkcu.readString(QStringLiteral("width")), QStringLiteral("100"));
    EXPECT_EQ(hkcu.readString(QStringLiteral("missing")), QString()) << "a missing string reads as empty";
}

TEST_F(RegistryTest, TheUsersFontsFolderComesFromTheStoreOrXdg)
{
    UserRegistry hkcu(store);
    QString folder, error;
    // Nothing is stored yet, so the folder comes from the default for the user.
    ASSERT_TRUE(FontFileLookup::ReadFontsFolder(hkcu, &folder, &error));
    EXPECT_EQ(folder, Registry::userFontsFolder());
    // The leading backslash makes the path start at the root and not at whichever key is open.
    ASSERT_TRUE(hkcu.openKey(QStringLiteral("\\") + UserRegistry::kShellFoldersKey, true));
    // Longer than the lookup will return: of these 300 characters only the first 255 come back.
    ASSERT_TRUE(hkcu.writeString(QStringLiteral("Fonts"), QString(300, u'f')));
    hkcu.closeKey();
    ASSERT_TRUE(FontFileLookup::ReadFontsFolder(hkcu, &folder, &error));
    EXPECT_EQ(folder, QString(255, u'f'));
    ASSERT_TRUE(hkcu.openKey(QStringLiteral("\\") + UserRegistry::kShellFoldersKey, false));
    // Replaces the string with a number under the same name. That has to be reported as an error
    // and must not fall back to the default folder. None of this is saved; the lookup reads the
    // pending changes of the same view.
    ASSERT_TRUE(hkcu.writeInteger(QStringLiteral("Fonts"), 1));
    hkcu.closeKey();
    EXPECT_FALSE(FontFileLookup::ReadFontsFolder(hkcu, &folder, &error));
    EXPECT_EQ(error, QStringLiteral("Invalid data type for 'Fonts'"));
}

TEST_F(RegistryTest, TheFontsRegistryListsInstalledFontsByFullName)
{
    FontsRegistry hklm(faces);
    EXPECT_TRUE(FontFileLookup::FontIsRegistered(hklm, QStringLiteral("Tpr Sans")));
    EXPECT_TRUE(FontFileLookup::FontIsRegistered(hklm, QStringLiteral("Tpr Bitmap Regular"))) << "the bare name";
    EXPECT_FALSE(FontFileLookup::FontIsRegistered(hklm, QStringLiteral("Tahoma")));
    ASSERT_TRUE(hklm.openKey(QStringLiteral("\\") + FontsRegistry::kFontsKeyNT, false));
    EXPECT_EQ(hklm.readString(QStringLiteral("Tpr Sans Bold (TrueType)")),
              TestEnvironment::fixtureFontsFolder() + QStringLiteral("/TprSans-Bold.ttf"));
    // This face is listed under its bare name, so the name with the suffix must not exist.
    EXPECT_FALSE(hklm.valueExists(QStringLiteral("Tpr Bitmap Regular (TrueType)")));
    QString error;
    // Refused even though the create flag is set.
    EXPECT_FALSE(hklm.openKey(QStringLiteral("\\Software\\Other"), true, &error)) << "nothing is created there";
    EXPECT_EQ(error, QStringLiteral("Access is denied."));
}

TEST_F(RegistryTest, FontsInTheUsersFolderAreListedByFileName)
{
    // One face lies in the user's fonts folder and one outside it. The first has to be listed as
    // "mine.ttf" alone, the second with its full path.
    const FakeFaceSource fake(
        {FaceReport{"Mine", "Mine", true, Registry::userFontsFolder() + "/mine.ttf", 0, {}, false},
         FaceReport{"Elsewhere", "Elsewhere", true, "/opt/fonts/else.ttf", 0, {}, false}});
    FontsRegistry hklm(fake);
    ASSERT_TRUE(hklm.openKey(QStringLiteral("\\") + FontsRegistry::kFontsKeyNT, false));
    EXPECT_EQ(hklm.readString(QStringLiteral("Mine (TrueType)")), QStringLiteral("mine.ttf"));
    EXPECT_EQ(hklm.readString(QStringLiteral("Elsewhere (TrueType)")), QStringLiteral("/opt/fonts/else.ttf"));
}

} // namespace
