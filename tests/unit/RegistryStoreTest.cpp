#include "platform/RegistryStore.h"

#include "core/RegistryChanges.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama");

RegistryChanges setDword(const QString &name, quint32 value)
{
    RegistryChanges changes;
    changes.setValue(kKey, name, RegValue::fromDword(value));
    return changes;
}

TEST(RegistryStore, CreatesAPrivateFolderAndFile)
{
    QTemporaryDir dir;
    RegistryStore store(dir.path() + QStringLiteral("/typorama/user.reg"));
    QString error;
    ASSERT_TRUE(store.write(setDword(QStringLiteral("x"), 30), &error)) << qPrintable(error);
    EXPECT_EQ(QFileInfo(dir.path() + QStringLiteral("/typorama")).permissions() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(store.path()).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              0);
    EXPECT_EQ(*store.read().value(kKey, QStringLiteral("x"))->value.toDword(), 30u);
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/typorama")).entryList(QDir::Files), QStringList{"user.reg"})
        << "no temporary or lock file is left behind";
}

TEST(RegistryStore, TwoWritersKeepEachOthersValues)
{
    TempStore file;
    RegistryStore first(file.path());
    RegistryStore second(file.path());
    ASSERT_TRUE(first.write(setDword(QStringLiteral("x"), 1)));
    ASSERT_TRUE(second.write(setDword(QStringLiteral("y"), 2)));
    RegistryChanges deletion;
    deletion.deleteTree(kKey + QStringLiteral("\\sub"));
    ASSERT_TRUE(first.write(deletion));
    const RegistryData data = first.read();
    EXPECT_TRUE(data.value(kKey, QStringLiteral("x")));
    EXPECT_TRUE(data.value(kKey, QStringLiteral("y")));
}

TEST(RegistryStore, AppliesAChangeSetInItsOrderOverWhatTheFileHoldsThen)
{
    TempStore file;
    RegistryStore store(file.path());
    const QString sub = kKey + QStringLiteral("\\.memSample_Lines");
    RegistryChanges old;
    old.setValue(sub, QStringLiteral("Count"), RegValue::fromString(QStringLiteral("2")));
    old.setValue(sub, QStringLiteral("Item1"), RegValue::fromString(QStringLiteral("old line")));
    ASSERT_TRUE(store.write(old));

    // Another writer saves after this change set was made and before it is saved.
    RegistryChanges replacement;
    replacement.setValue(kKey, QStringLiteral("x"), RegValue::fromDword(1));
    replacement.deleteTree(sub);
    replacement.setValue(sub, QStringLiteral("Count"), RegValue::fromString(QStringLiteral("1")));
    replacement.createKey(kKey + QStringLiteral("\\Empty"));
    ASSERT_TRUE(RegistryStore(file.path()).write(setDword(QStringLiteral("y"), 2)));
    ASSERT_TRUE(store.write(replacement));

    const RegistryData data = store.read();
    EXPECT_TRUE(data.value(kKey, QStringLiteral("x")));
    EXPECT_TRUE(data.value(kKey, QStringLiteral("y"))) << "the other writer's value is kept";
    EXPECT_EQ(data.value(sub, QStringLiteral("Count"))->value.toText(), QStringLiteral("1"));
    EXPECT_FALSE(data.value(sub, QStringLiteral("Item1"))) << "a rewritten subkey is replaced as a whole";
    EXPECT_TRUE(data.keyExists(kKey + QStringLiteral("\\Empty")));
}

TEST(RegistryStore, KeepsADamagedFileAsideBeforeWritingOverIt)
{
    TempStore file;
    const QByteArray garbage = "Windows Registry Editor Version 5.00\n\n[" + kKey.toUtf8() +
                               "]\n\"width\"=dword:00000100\n\x01\x02 garbage \xff\n";
    file.write(garbage);
    RegistryStore store(file.path());
    EXPECT_EQ(*store.read().value(kKey, QStringLiteral("width"))->value.toDword(), 256u) << "what can be read is used";
    ASSERT_TRUE(store.write(setDword(QStringLiteral("x"), 30)));
    const QFileInfo info(file.path());
    const QStringList copies = info.dir().entryList({QStringLiteral("user.reg.bad-*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    QFile copy(info.dir().filePath(copies.first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), garbage);
    const RegistryData data = store.read();
    EXPECT_TRUE(data.value(kKey, QStringLiteral("width")));
    EXPECT_TRUE(data.value(kKey, QStringLiteral("x")));
    ASSERT_TRUE(store.write(setDword(QStringLiteral("y"), 30)));
    EXPECT_EQ(info.dir().entryList({QStringLiteral("user.reg.bad-*")}, QDir::Files).size(), 1)
        << "a sound file is not copied again";
}

TEST(RegistryStore, ReportsWhyAWriteFailed)
{
    QTemporaryDir dir;
    QFile blocker(dir.path() + QStringLiteral("/typorama"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    RegistryStore store(dir.path() + QStringLiteral("/typorama/user.reg"));
    QString error;
    EXPECT_FALSE(store.write(setDword(QStringLiteral("x"), 30), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
