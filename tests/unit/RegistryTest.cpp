#include "platform/Registry.h"

#include "platform/FontconfigFaceSource.h"
#include "platform/RegistryStore.h"
#include "tests/support/FakeFaceSource.h"
#include "tests/support/TestEnvironment.h"
#include "viewer/FontFileLookup.h"

#include <gtest/gtest.h>

namespace {

const QString kProgramKey = QStringLiteral("\\Software\\Quillfen\\Typorama");

class RegistryTest : public testing::Test
{
protected:
    TempStore file;
    RegistryStore store{file.path()};
    FontconfigFaceSource faces;
};

TEST_F(RegistryTest, OpensKeysOnlyWhenAskedToCreateThem)
{
    Registry hkcu(RootKey::CurrentUser, store, faces);
    EXPECT_FALSE(hkcu.openKey(kProgramKey, false));
    ASSERT_TRUE(hkcu.openKey(kProgramKey, true));
    ASSERT_TRUE(hkcu.writeInteger(QStringLiteral("x"), -20));
    ASSERT_TRUE(hkcu.openKey(QStringLiteral(".memSample_Lines"), true)) << "relative to the open key";
    ASSERT_TRUE(hkcu.writeString(QStringLiteral("Count"), QStringLiteral("0")));
    EXPECT_EQ(hkcu.currentPath(), QStringLiteral("Software\\Quillfen\\Typorama\\.memSample_Lines"));
    EXPECT_TRUE(file.contents().contains("[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama]\n\"x\"=dword:ffffffec\n"));

    Registry again(RootKey::CurrentUser, store, faces);
    ASSERT_TRUE(again.openKey(kProgramKey, false));
    EXPECT_EQ(again.readInteger(QStringLiteral("X")), -20);
    EXPECT_TRUE(again.deleteKey(QStringLiteral(".memSample_Lines")));
    EXPECT_FALSE(again.keyExists(QStringLiteral(".memSample_Lines")));
}

TEST_F(RegistryTest, ReadingAValueOfAnotherTypeIsAnError)
{
    Registry hkcu(RootKey::CurrentUser, store, faces);
    ASSERT_TRUE(hkcu.openKey(kProgramKey, true));
    ASSERT_TRUE(hkcu.writeString(QStringLiteral("width"), QStringLiteral("100")));
    QString error;
    EXPECT_FALSE(hkcu.readInteger(QStringLiteral("width"), &error));
    EXPECT_EQ(error, QStringLiteral("Invalid data type for 'width'"));
    EXPECT_EQ(hkcu.readString(QStringLiteral("width")), QStringLiteral("100"));
    EXPECT_EQ(hkcu.readString(QStringLiteral("missing")), QString()) << "a missing string reads as empty";
}

TEST_F(RegistryTest, TheUsersFontsFolderComesFromTheStoreOrXdg)
{
    Registry hkcu(RootKey::CurrentUser, store, faces);
    QString folder, error;
    ASSERT_TRUE(FontFileLookup::ReadFontsFolder(hkcu, &folder, &error));
    EXPECT_EQ(folder, Registry::userFontsFolder());
    ASSERT_TRUE(hkcu.openKey(QStringLiteral("\\") + Registry::kShellFoldersKey, true));
    ASSERT_TRUE(hkcu.writeString(QStringLiteral("Fonts"), QString(300, u'f')));
    hkcu.closeKey();
    ASSERT_TRUE(FontFileLookup::ReadFontsFolder(hkcu, &folder, &error));
    EXPECT_EQ(folder, QString(255, u'f'));
    ASSERT_TRUE(hkcu.openKey(QStringLiteral("\\") + Registry::kShellFoldersKey, false));
    ASSERT_TRUE(hkcu.writeInteger(QStringLiteral("Fonts"), 1));
    hkcu.closeKey();
    EXPECT_FALSE(FontFileLookup::ReadFontsFolder(hkcu, &folder, &error));
    EXPECT_EQ(error, QStringLiteral("Invalid data type for 'Fonts'"));
}

TEST_F(RegistryTest, TheFontsRegistryListsInstalledFontsByFullName)
{
    Registry hklm(RootKey::LocalMachine, store, faces);
    EXPECT_TRUE(FontFileLookup::FontIsRegistered(hklm, QStringLiteral("Tpr Sans")));
    EXPECT_TRUE(FontFileLookup::FontIsRegistered(hklm, QStringLiteral("Tpr Bitmap Regular"))) << "the bare name";
    EXPECT_FALSE(FontFileLookup::FontIsRegistered(hklm, QStringLiteral("Tahoma")));
    ASSERT_TRUE(hklm.openKey(QStringLiteral("\\") + Registry::kFontsKeyNT, false));
    EXPECT_EQ(hklm.readString(QStringLiteral("Tpr Sans Bold (TrueType)")),
              TestEnvironment::fixtureFontsFolder() + QStringLiteral("/TprSans-Bold.ttf"));
    EXPECT_FALSE(hklm.valueExists(QStringLiteral("Tpr Bitmap Regular (TrueType)")));
    QString error;
    EXPECT_FALSE(hklm.writeString(QStringLiteral("Tpr Sans (TrueType)"), QStringLiteral("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(hklm.openKey(QStringLiteral("\\Software\\Other"), true)) << "nothing is created there";
}

TEST_F(RegistryTest, FontsInTheUsersFolderAreListedByFileName)
{
    const FakeFaceSource fake(
        {FaceReport{"Mine", "Mine", true, Registry::userFontsFolder() + "/mine.ttf", 0, {}, false},
         FaceReport{"Elsewhere", "Elsewhere", true, "/opt/fonts/else.ttf", 0, {}, false}});
    Registry hklm(RootKey::LocalMachine, store, fake);
    ASSERT_TRUE(hklm.openKey(QStringLiteral("\\") + Registry::kFontsKeyNT, false));
    EXPECT_EQ(hklm.readString(QStringLiteral("Mine (TrueType)")), QStringLiteral("mine.ttf"));
    EXPECT_EQ(hklm.readString(QStringLiteral("Elsewhere (TrueType)")), QStringLiteral("/opt/fonts/else.ttf"));
}

} // namespace
