// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/settings/Favourites.h"

#include "core/registry/UserRegistry.h"
#include "platform/RegistryStore.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Checks that favourite names survive in a registry file and that unusable stored values are
// tolerated. Names go through Favourites into a UserRegistry over a RegistryStore, which keeps
// them in the temporary file as one string holding a JSON array. A second store opened on the same
// path stands for a restart, so names added through one set of objects are read back through
// another.
const QByteArray kHeader =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama]\n";

class FavouritesStore : public testing::Test
{
protected:
    // The favourites as a new start of the program reads them.
    QStringList stored()
    {
        // A store of its own, so the names come from the file and not from objects the test still
        // has open.
        RegistryStore store(file.path());
        UserRegistry hkcu(store);
        return Favourites(hkcu).names();
    }

    TempStore file;
};

TEST_F(FavouritesStore, AreKeptOverARestartInTheOrderAdded)
{
    {
        RegistryStore store(file.path());
        UserRegistry hkcu(store);
        Favourites favourites(hkcu);
        EXPECT_TRUE(favourites.names().isEmpty()) << "a first start has none";
        EXPECT_TRUE(favourites.add(QStringLiteral("Tpr Sans")));
        EXPECT_TRUE(favourites.add(QStringLiteral("Tpr\nLine\t\"Break\"\\")));
        EXPECT_TRUE(favourites.add(QStringLiteral("Alpha")));
        EXPECT_FALSE(favourites.add(QStringLiteral("Alpha"))) << "once";
        EXPECT_TRUE(favourites.remove(QStringLiteral("Tpr Sans")));
        EXPECT_FALSE(favourites.remove(QStringLiteral("Tpr Sans")));
        EXPECT_TRUE(favourites.contains(QStringLiteral("Alpha")));
        EXPECT_FALSE(favourites.contains(QStringLiteral("Tpr Sans")));
    }
    EXPECT_EQ(stored(), QStringList({"Tpr\nLine\t\"Break\"\\", "Alpha"}));
    // Two layers of escaping: JSON turns the line break into \n, and the registry file doubles
    // that backslash to \\n; a quote becomes \" and then \\\".
    EXPECT_TRUE(file.contents().contains(R"("Favourites"="[\"Tpr\\nLine\\t\\\"Break\\\"\\\\\",\"Alpha\"]")"))
        << "one printable line: " << file.contents().toStdString();
}

TEST_F(FavouritesStore, ADamagedOrOversizedValueIsReadAsNoneAndTheRestIsKept)
{
    // kMaxNames items of a and one b make one name too many; the quotes carry backslashes because
    // the array sits inside a quoted registry string.
    const QByteArray tooMany = "[" + QByteArray("\\\"a\\\",").repeated(Favourites::kMaxNames) + "\\\"b\\\"]";
    // The name alone has kMaxTextLength characters, so the brackets and quotes take the array's
    // text four over.
    const QByteArray tooLong = "[\\\"" + QByteArray(Favourites::kMaxTextLength, 'x') + "\\\"]";
    const QByteArray values[] = {
        R"("Favourites"="[\"Tpr Sans\"")",    // cut short
        R"("Favourites"="Tpr Sans")",         // not JSON
        R"("Favourites"="{\"a\":1}")",        // not an array
        R"("Favourites"="[\"Tpr Sans\",2]")", // not every item a name
        R"("Favourites"="[\"\"]")",           // an empty name
        R"("Favourites"=dword:00000001)",     // another type
        "\"Favourites\"=\"" + tooMany + "\"", "\"Favourites\"=\"" + tooLong + "\"",
    };
    for (const QByteArray &value : values) {
        file.write(kHeader + "\"cmbSelectorSize_Text\"=\"18\"\n" + value + "\n\n");
        EXPECT_TRUE(stored().isEmpty()) << value.left(60).toStdString();
        RegistryStore store(file.path());
        UserRegistry hkcu(store);
        ASSERT_TRUE(hkcu.openKey(QStringLiteral("\\Software\\Quillfen\\Typorama"), false));
        EXPECT_EQ(hkcu.readString(QStringLiteral("cmbSelectorSize_Text")), QStringLiteral("18"));
        Favourites favourites(hkcu);
        EXPECT_TRUE(favourites.add(QStringLiteral("Tpr Sans"))) << "a damaged value is replaced at the next change";
        // Read while the first store is still open, so add must have brought the change to the
        // file by the time it returns.
        EXPECT_EQ(stored(), QStringList{"Tpr Sans"});
    }
}

TEST_F(FavouritesStore, NoMoreAreAddedThanAreRead)
{
    RegistryStore store(file.path());
    UserRegistry hkcu(store);
    Favourites favourites(hkcu);
    // Refused while the list is still empty, so it is the length that counts here and not the
    // number of names.
    const QString endless(Favourites::kMaxTextLength, u'x');
    EXPECT_FALSE(favourites.canAdd(endless));
    EXPECT_FALSE(favourites.add(endless));
    // Numbers give distinct names, since a name already held is refused.
    for (qsizetype i = 0; i < Favourites::kMaxNames; ++i)
        ASSERT_TRUE(favourites.add(QString::number(i)));
    EXPECT_FALSE(favourites.canAdd(QStringLiteral("one more")));
    EXPECT_EQ(stored().size(), Favourites::kMaxNames) << "the most that are added are read back";
}

} // namespace
