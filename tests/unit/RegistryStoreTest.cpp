// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/RegistryStore.h"

#include "core/fonts/MeasureCache.h"
#include "core/registry/RegistryChanges.h"
#include "tests/support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Exercises RegistryStore on real files in temporary folders. Most tests plant a store file, or
// something beside it, save a small change set, then check the data read back and what lies in the
// folder afterwards. Between them they require that a write merges into what the file holds at
// that moment, that unreadable input is kept rather than lost, and that a refused write names the
// path in its error. The helpers that make pipes and devices or describe a path serve the tests on
// links and irregular files. Each test builds its own folder and stores, and the last one also
// changes the environment of the process.
const QString kKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama");

// Builds a change set of one value under kKey. Each call returns a fresh set, so two writes made
// with it share nothing but the file.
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
    // Qt keeps the group's permission bits in 0x0070 and those of others in 0x0007. A folder of
    // mode 0700 reads as 0x7700, which the mask turns into 0; a single bit for anyone else would
    // show.
    EXPECT_EQ(QFileInfo(dir.path() + QStringLiteral("/typorama")).permissions() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(store.path()).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              0);
    EXPECT_EQ(*store.read().value(kKey, QStringLiteral("x"))->value.toDword(), 30u);
    // The list has to equal this one name, so any extra visible file fails the test, whatever it
    // is called.
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/typorama")).entryList(QDir::Files), QStringList{"user.reg"})
        << "no temporary or lock file is left behind";
}

TEST(RegistryStore, TwoWritersKeepEachOthersValues)
{
    TempStore file;
    RegistryStore first(file.path());
    // Both stores exist before either has written. The second can keep "x" only by taking in the
    // file's contents when it writes, not when it is built.
    RegistryStore second(file.path());
    ASSERT_TRUE(first.write(setDword(QStringLiteral("x"), 1)));
    ASSERT_TRUE(second.write(setDword(QStringLiteral("y"), 2)));
    RegistryChanges deletion;
    // The subkey was never created, so this deletion changes no value. It makes the first store
    // write once more, now over a file that holds a "y" it never set itself.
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
    // The earlier state has two values, Count and Item1. The replacement sets only Count again, so
    // an Item1 that survived would show that the subkey had been merged instead of replaced.
    old.setValue(sub, QStringLiteral("Count"), RegValue::fromString(QStringLiteral("2")));
    old.setValue(sub, QStringLiteral("Item1"), RegValue::fromString(QStringLiteral("old line")));
    ASSERT_TRUE(store.write(old));

    // Another writer saves after this change set was made and before it is saved.
    RegistryChanges replacement;
    replacement.setValue(kKey, QStringLiteral("x"), RegValue::fromDword(1));
    // The deletion has to come before the new Count. Applied the other way round, it would remove
    // the value just set.
    replacement.deleteTree(sub);
    replacement.setValue(sub, QStringLiteral("Count"), RegValue::fromString(QStringLiteral("1")));
    // A key without values has to reach the file too, and is checked through keyExists because
    // there is no value to ask for.
    replacement.createKey(kKey + QStringLiteral("\\Empty"));
    ASSERT_TRUE(RegistryStore(file.path()).write(setDword(QStringLiteral("y"), 2)));
    ASSERT_TRUE(store.write(replacement));

    const RegistryData data = store.read();
    EXPECT_TRUE(data.value(kKey, QStringLiteral("x")));
    EXPECT_TRUE(data.value(kKey, QStringLiteral("y"))) << "the other writer's value is kept";
    // The old Count was "2", so "1" shows that the value set after the deletion is the one that
    // lasted.
    EXPECT_EQ(data.value(sub, QStringLiteral("Count"))->value.toText(), QStringLiteral("1"));
    EXPECT_FALSE(data.value(sub, QStringLiteral("Item1"))) << "a rewritten subkey is replaced as a whole";
    EXPECT_TRUE(data.keyExists(kKey + QStringLiteral("\\Empty")));
}

// Lists entries of every kind next to the store. Without QDir::System, Qt leaves out links that
// lead nowhere as well as pipes and devices, and a link moved aside would go uncounted.
QStringList filesBeside(const TempStore &file, const QString &pattern)
{
    return QFileInfo(file.path()).dir().entryList({pattern}, QDir::AllEntries | QDir::System | QDir::Hidden);
}

// Gives the same empty result for an empty file and for one that cannot be opened, so a comparison
// with non-empty contents fails in both cases.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(RegistryStore, WritesOverNoValueItCouldRead)
{
    const QByteArray header = "Windows Registry Editor Version 5.00\n\n";
    // Puts 20,000 values of another key ahead of the one that is checked, so a reader that stopped
    // early would lose "kept" and the next write would drop it from the file.
    QByteArray manyValues = header + "[HKEY_CURRENT_USER\\Software\\Other]\n";
    for (int i = 0; i < 20000; ++i)
        manyValues += "\"v" + QByteArray::number(i) + "\"=dword:00000001\n";
    // Begins with a line break of its own, so the section header starts a new line whatever text
    // is put before it.
    const QByteArray later = "\n[HKEY_CURRENT_USER\\Software\\Later]\n\"kept\"=\"yes\"\n";
    // Damaged contents ask for one copy kept aside, while contents that are merely large ask for
    // none. In every case the "kept" value has to survive.
    const struct {
        const char *what;
        QByteArray contents;
        int copies; // kept aside, however often the store is written
    } cases[] = {
        {"a sound store", header + "[HKEY_CURRENT_USER\\Software\\Later]\n\"kept\"=\"yes\"\n", 0},
        {"a line of garbage", header + "garbage\n" + later, 1},
        {"bad UTF-8", header + "[HKEY_CURRENT_USER\\Software\\Bad]\n\"b\"=\"\xff\xfe\"\n" + later, 1},
        {"no header", "[HKEY_CURRENT_USER\\Software\\Later]\n\"kept\"=\"yes\"\n", 1},
        {"20,000 values of another program first", manyValues + later, 0},
        {"a value of 900 KiB",
         header + "[HKEY_CURRENT_USER\\Software\\Big]\n\"big\"=\"" + QByteArray(900 * 1024, 'x') + "\"\n" + later, 0},
    };
    for (const auto &c : cases) {
        TempStore file;
        file.write(c.contents);
        RegistryStore store(file.path());
        // Repeating the write shows that a damaged file is copied aside once only: the first write
        // has to leave a store that the second and third find sound.
        for (quint32 run = 0; run < 3; ++run) { // three exits
            RegistryChanges exit;
            for (const char *name : {"RxTrayIcon_Active", "x", "y", "width", "height"})
                exit.setValue(kKey, QString::fromLatin1(name), RegValue::fromDword(run));
            ASSERT_TRUE(store.write(exit)) << c.what;
        }
        const RegistryData data = store.read();
        EXPECT_TRUE(data.value(QStringLiteral("HKEY_CURRENT_USER\\Software\\Later"), QStringLiteral("kept"))) << c.what;
        // The runs write 0, 1 and 2 in turn, so each value ends as 2.
        for (const char *name : {"RxTrayIcon_Active", "x", "y", "width", "height"})
            EXPECT_EQ(data.value(kKey, QString::fromLatin1(name))->value.toDword(), 2u) << c.what << " " << name;
        const QStringList copies = filesBeside(file, QStringLiteral("user.reg.bad-*"));
        ASSERT_EQ(copies.size(), c.copies) << c.what;
        // The copy has to match the original byte for byte, including the garbage or the bad UTF-8
        // that could not be carried over into the new store.
        if (!copies.isEmpty()) {
            EXPECT_EQ(contentsOf(QFileInfo(file.path()).dir().filePath(copies.first())), c.contents) << c.what;
        }
    }
}

TEST(RegistryStore, NeverWritesOverAFileItCannotRead)
{
    TempStore file;
    // The value alone is 2048 bytes long, so the file is over the 1024 byte limit given below
    // whatever the header adds.
    const QByteArray large = "Windows Registry Editor Version 5.00\n\n[K]\n\"a\"=\"" + QByteArray(2048, 'x') + "\"\n";
    file.write(large);
    // The second argument is the size limit. Past it the store must refuse to write, because it
    // could not carry over values it has not read.
    RegistryStore small(file.path(), 1024);
    QString error;
    EXPECT_FALSE(small.write(setDword(QStringLiteral("x"), 1), &error));
    EXPECT_TRUE(error.contains(file.path()) && error.contains(QStringLiteral("larger"))) << qPrintable(error);
    EXPECT_EQ(file.contents(), large) << "left as it is";

    // GTEST_SKIP returns from the test, so the part on size above still counts for root and only
    // the part on permissions is left out.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file of mode 0200 all the same";
    // The owner may now write the file but not read it. Opening it for writing would succeed, yet
    // the values in it would be lost, so the write has to fail.
    QFile::setPermissions(file.path(), QFile::WriteOwner);
    // This store has the default limit, so the failure comes from the missing read permission and
    // not from the size.
    RegistryStore store(file.path());
    EXPECT_FALSE(store.write(setDword(QStringLiteral("x"), 1), &error));
    EXPECT_TRUE(error.contains(file.path())) << qPrintable(error);
    // Read permission has to come back before the contents can be compared.
    QFile::setPermissions(file.path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(file.contents(), large);
}

// What a link must lead to for the store to keep it: a regular file that starts with the header
// line.
const QByteArray kSettingsFile = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\A]\n\"a\"=\"1\"\n";

// A character device of the test's own, where the test may make one (as root), so that a store
// that wrote through a link to a device would spoil no device of the system's.
bool makeDevice(const QString &path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0; // as /dev/zero
}

// Opening a pipe in the ordinary way waits until the other end is opened, so a store that did so
// would hang the test instead of failing it.
bool makePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Sums up what lies at a path so that it can be compared before and after a write. A regular file
// is described with its contents, so a changed byte shows; a pipe, a device and a folder are all
// "other".
QString describe(const QString &path)
{
    const QFileInfo info(path);
    // Asked first because exists() follows links: one that leads nowhere would otherwise be
    // reported as "nothing".
    if (info.isSymLink())
        return QStringLiteral("link");
    if (!info.exists())
        return QStringLiteral("nothing");
    // Only a regular file is opened here. Reading a pipe could wait for ever, and a device such as
    // /dev/zero has no end.
    return info.isFile() ? QStringLiteral("file:") + QString::fromLatin1(contentsOf(path)) : QStringLiteral("other");
}

// Whatever a link leads to that is not a regular file beginning as a settings file is never
// written, nor read into the settings: the link is moved aside.
TEST(RegistryStore, KeepsALinkToASettingsFileAndMovesAnyOtherAside)
{
    const struct {
        const char *what;
        std::function<bool(const QString &)> makeTarget; // none: a link that leads nowhere
        // True where the link has to stay and its target be updated; false where the link is moved
        // aside and a regular file takes its place.
        bool kept;
    } cases[] = {
        {"a link to a settings file",
         [](const QString &path) { return TestEnvironment::writeFile(path, kSettingsFile); }, true},
        {"a link to another file",
         [](const QString &path) { return TestEnvironment::writeFile(path, "root:x:0:0:root:/root:/bin/bash\n"); },
         false},
        {"a link to an empty file", [](const QString &path) { return TestEnvironment::writeFile(path, {}); }, false},
        {"a link to a pipe", makePipe, false},
        {"a link to a device", makeDevice, false},
        {"a link to a folder", [](const QString &path) { return QDir().mkpath(path); }, false},
        {"a link that leads nowhere", [](const QString &) { return true; }, false},
    };
    for (const auto &c : cases) {
        TempStore file;
        // The target lives in a folder of its own, so what is listed beside the store later comes
        // from the store alone.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target"));
        if (!c.makeTarget(target))
            continue; // a device, which only root may make
        // Taken before the store is opened, so that a change made through the link, even one that
        // emptied the target, is noticed.
        const QString before = describe(target);
        // The link can be made only in a folder that exists.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file.path()).absolutePath()));
        ASSERT_TRUE(QFile::link(target, file.path()));
        RegistryStore store(file.path());
        // The write has to succeed in every case: a link to the wrong thing is moved out of the
        // way and does not block saving.
        ASSERT_TRUE(store.write(setDword(QStringLiteral("x"), 7))) << c.what;
        EXPECT_EQ(QFileInfo(file.path()).isSymLink(), c.kept) << c.what;
        EXPECT_TRUE(store.read().value(kKey, QStringLiteral("x"))) << c.what;
        if (c.kept) {
            // A dword is written as eight hexadecimal digits, so 7 appears as 00000007. Reading
            // the target itself shows that the link was followed and not replaced.
            EXPECT_TRUE(contentsOf(target).contains("\"x\"=dword:00000007")) << c.what << ": the target updated";
        } else {
            EXPECT_EQ(describe(target), before) << c.what << ": the target untouched";
            // Exactly one link is moved aside; the read on the store above must not add another.
            EXPECT_EQ(filesBeside(file, QStringLiteral("user.reg.link-*")).size(), 1) << c.what;
        }
    }
}

// A pipe, a device or a folder at the store's own path, or at its lock's, is neither waited on nor
// written over; the error names it.
TEST(RegistryStore, RefusesWhatIsNoRegularFile)
{
    const struct {
        const char *what;
        const char *name;
        std::function<bool(const QString &)> make;
    } cases[] = {
        {"a pipe as the store", "user.reg", makePipe},
        {"a device as the store", "user.reg", makeDevice},
        {"a pipe as the lock", "user.reg.lock", makePipe},
        {"a folder as the lock", "user.reg.lock", [](const QString &path) { return QDir().mkpath(path); }},
    };
    for (const auto &c : cases) {
        TempStore file;
        // Puts the object at the store's own path or at that of its lock, depending on the name in
        // the table.
        const QString planted = QFileInfo(file.path()).dir().filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file.path()).absolutePath()));
        if (!c.make(planted))
            continue; // a device, made only as root
        RegistryStore store(file.path());
        // Reading has to come back with no keys and without waiting. Where only the lock is
        // blocked, there is no store file to read either.
        EXPECT_TRUE(store.read().keys().isEmpty()) << c.what;
        QString error;
        EXPECT_FALSE(store.write(setDword(QStringLiteral("x"), 1), &error)) << c.what;
        // The error has to name the thing in the way, which for the last two cases is the lock and
        // not the store.
        EXPECT_TRUE(error.contains(planted)) << c.what << ": " << qPrintable(error);
        EXPECT_EQ(describe(planted), QStringLiteral("other")) << c.what << ": left as it is";
    }
}

// Only what the program itself leaves can be taken for a leftover, and only once no live writer can
// still be making it; whatever else lies beside the store is the user's.
TEST(RegistryStore, ClearsWhatAKilledWriterLeftAndNothingElse)
{
    // A minute is long enough for a leftover to count as abandoned, while a file dated now may
    // still belong to a writer at work.
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Pairs names the store makes for itself with close relatives. A suffix such as ".mine", or
    // random letters without the program's own marker, is enough to make a file the user's,
    // whatever its age.
    const struct {
        const char *name;
        QDateTime modified;
        bool cleared;
    } cases[] = {
        {"user.reg.typorama-new-Ab3dEf", old, true},
        {"user.reg.typorama-new-Zz9zz9", now, false}, // a live writer's
        {"user.reg.lock.rmlock", old, true},
        {"user.reg.Ab3dEf", old, false},
        {"user.reg.backup", old, false},
        {"user.reg.orig01", old, false},
        {"user.reg.typorama-new-Ab3dEf.mine", old, false},
        {"user.reg.lock.rmlock.rmlock", old, true},
        {"user.reg.lock.rmlock.mine", old, false},
        {"user.reg.bad-20261214T100000.000Z", old, false},
    };
    TempStore file;
    // The store starts sound, so the write has no reason to add a copy or a moved link of its own
    // to the folder.
    file.write("Windows Registry Editor Version 5.00\n\n");
    const QDir folder = QFileInfo(file.path()).dir();
    for (const auto &c : cases) {
        QFile leftover(folder.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        // Qt sets the time only on an open file. Nothing is written to it, so closing it does not
        // move the time again.
        ASSERT_TRUE(leftover.setFileTime(c.modified, QFileDevice::FileModificationTime));
    }
    RegistryStore store(file.path());
    // One ordinary write has to do the clearing; there is no separate call for it.
    ASSERT_TRUE(store.write(setDword(QStringLiteral("x"), 1)));
    for (const auto &c : cases)
        EXPECT_EQ(folder.exists(QString::fromLatin1(c.name)), !c.cleared) << c.name;
}

// A writer killed as it took the lock leaves a lock file that names nobody, which Qt takes for a
// live writer's until it is stale: far longer than a write waits.
TEST(RegistryStore, TakesOverALockThatNamesNoWriter)
{
    TempStore file;
    file.write("Windows Registry Editor Version 5.00\n\n");
    const QDir folder = QFileInfo(file.path()).dir();
    // The lock itself and both levels of removal lock are planted, so taking over the first must
    // not stall on the others.
    for (const char *name : {"user.reg.lock", "user.reg.lock.rmlock", "user.reg.lock.rmlock.rmlock"}) {
        QFile lock(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        // The files stay empty, so they name no process, and they are only two seconds old: the
        // store has to take them over well before the minute used in the test above.
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-2), QFileDevice::FileModificationTime));
    }
    RegistryStore store(file.path());
    QString error;
    EXPECT_TRUE(store.write(setDword(QStringLiteral("x"), 1), &error)) << qPrintable(error);
}

TEST(RegistryStore, ErrorsNameThePathAndTheReason)
{
    QTemporaryDir dir;
    // Blocks the path at two levels. A file where the folder should be stops the store from
    // reaching its path at all, and a folder at the full path stops it from opening the file.
    const struct {
        const char *what;
        const char *blocker; // a file or folder that stands in the way
        bool folder;
        const char *reason;
    } cases[] = {
        {"a file in place of the folder", "typorama", false, "Not a directory"},
        {"a folder in place of the file", "typorama/user.reg", true, "user.reg"},
    };
    for (const auto &c : cases) {
        QTemporaryDir home;
        const QString blocker = home.filePath(QString::fromLatin1(c.blocker));
        // Makes the folders above the blocker. For "typorama" that is the temporary folder itself,
        // which is there already.
        QDir().mkpath(QFileInfo(blocker).absolutePath());
        if (c.folder) {
            QDir().mkpath(blocker);
        } else {
            QFile file(blocker);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        RegistryStore store(home.filePath(QStringLiteral("typorama/user.reg")));
        QString error;
        EXPECT_FALSE(store.write(setDword(QStringLiteral("x"), 1), &error)) << c.what;
        EXPECT_TRUE(error.contains(home.path())) << c.what << ": " << qPrintable(error);
        // The first case expects the system's own wording of the error; the second asks only that
        // the file's name appears.
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.what << ": " << qPrintable(error);
        // A failed write must not clear its way by removing what stood there.
        EXPECT_TRUE(QFileInfo(blocker).exists()) << c.what;
    }
}

// Without HOME, the settings and the cache both go under the home folder of the user database.
TEST(RegistryStore, TheSettingsAndTheCacheFindTheHomeFolderWithoutHome)
{
    // The entry points to storage that later calls may overwrite, so its folder is copied into a
    // QString straight away.
    const passwd *entry = ::getpwuid(::getuid());
    ASSERT_TRUE(entry);
    const QString home = QFile::decodeName(entry->pw_dir);
    const struct {
        // Plain function pointers, so both defaults can be asked in one loop without a store or a
        // cache object.
        QString (*path)();
        QString expected;
    } cases[] = {
        {RegistryStore::defaultPath, home + QStringLiteral("/.config/typorama/user.reg")},
        {MeasureCache::defaultPath, home + QStringLiteral("/.cache/typorama/face-measures")},
    };
    // The two XDG variables go as well, since either could lead away from the home folder and hide
    // what happens without HOME.
    const char *variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"};
    QByteArray kept[std::size(variables)];
    for (size_t i = 0; i < std::size(variables); ++i) {
        kept[i] = qgetenv(variables[i]);
        qunsetenv(variables[i]);
    }
    // EXPECT and not ASSERT: a failed ASSERT would return here and skip the loop below.
    for (const auto &c : cases)
        EXPECT_EQ(c.path(), c.expected);
    for (size_t i = 0; i < std::size(variables); ++i)
        qputenv(variables[i], kept[i]);
}

} // namespace
