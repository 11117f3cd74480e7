// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/FontInstaller.h"

#include "platform/FreeTypeFontFiles.h"
#include "tests/support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Checks that FontInstaller copies a font file into its folder under a name not yet taken, and
// refuses anything that isn't a font with a message naming the file. Each test works in a
// temporary folder of its own, in which the fonts folder doesn't exist at first. contents() reads
// a whole file, so that a copy can be compared with its source byte for byte; it gives an empty
// array if the file can't be opened.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FontInstallerTest : public testing::Test
{
protected:
    QString folderPath(const QString &name) const { return home.filePath(QStringLiteral("fonts/") + name); }
    QString spare() const { return TestEnvironment::fixtureSpareFont(); }

    // Must stay above installer: members are initialized in the order of their declaration, and
    // installer's initializer calls home.filePath() and takes fontFiles. The destructor deletes
    // the folder with all that a test put in it.
    QTemporaryDir home;
    const FreeTypeFontFiles fontFiles;
    const FontInstaller installer{fontFiles, home.filePath(QStringLiteral("fonts"))};
};

// The folder is made at the first install; a name taken, by a file or by a link, gets the next.
TEST_F(FontInstallerTest, CopiesIntoTheFolderNeverOverAFileThere)
{
    QString error;
    EXPECT_EQ(installer.install(spare(), &error), folderPath(QStringLiteral("TprSpare.ttf"))) << error.toStdString();
    EXPECT_EQ(installer.install(spare(), &error), folderPath(QStringLiteral("TprSpare (2).ttf")));
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    // The link's target doesn't exist, and QFile::exists() follows links, so it would call this
    // name free. Number 3 must still count as taken.
    ASSERT_TRUE(QFile::link(elsewhere, folderPath(QStringLiteral("TprSpare (3).ttf"))));
    EXPECT_EQ(installer.install(spare(), &error), folderPath(QStringLiteral("TprSpare (4).ttf")));

    EXPECT_FALSE(QFile::exists(elsewhere)) << "the link was not followed";
    for (const char *copy : {"TprSpare.ttf", "TprSpare (2).ttf", "TprSpare (4).ttf"})
        EXPECT_EQ(contents(folderPath(QLatin1String(copy))), contents(spare())) << copy;
}

// What is not a font file is refused by its name, without waiting on a pipe, and nothing is copied.
TEST_F(FontInstallerTest, RefusesWhatIsNotAFont)
{
    const QString text = home.filePath(QStringLiteral("notes.ttf"));
    ASSERT_TRUE(TestEnvironment::writeFile(text, "not a font"));
    const QString pipe = home.filePath(QStringLiteral("pipe.ttf"));
    // Opening a pipe for reading normally blocks until someone opens it for writing, so an
    // installer that simply opened the path would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    // The temporary folder's name differs from run to run, so its message is put together from the
    // path. /dev/zero never ends, so it has to be refused without reading it to its end.
    const struct {
        QString path;
        QString error;
    } cases[] = {
        {text, QStringLiteral("notes.ttf is not a font file.")},
        {pipe, QStringLiteral("pipe.ttf is not a font file.")},
        {home.path(), QStringLiteral("%1 is not a font file.").arg(QDir(home.path()).dirName())},
        {home.filePath(QStringLiteral("missing.ttf")),
         QStringLiteral("missing.ttf could not be read: No such file or directory.")},
        {QStringLiteral("/dev/zero"), QStringLiteral("zero is not a font file.")},
    };
    for (const auto &refused : cases) {
        QString error;
        EXPECT_FALSE(installer.install(refused.path, &error)) << refused.path.toStdString();
        EXPECT_EQ(error, refused.error);
    }
    // An empty name gives the fonts folder itself, so a refusal must not even create the folder.
    EXPECT_FALSE(QFile::exists(folderPath({}))) << "nothing was made";
}

// fontconfig passes over dot names: a copy under one would never show as a font.
TEST_F(FontInstallerTest, DropsLeadingDotsFromTheCopysName)
{
    const struct {
        const char *name;
        const char *copy;
    } cases[] = {
        {".Hidden.ttf", "Hidden.ttf"}, {"..twice.otf", "twice.otf"}, {"...", "font"}, {"Plain.ttf", "Plain.ttf"}};
    const QByteArray font = contents(spare());
    for (const auto &c : cases) {
        QString error;
        EXPECT_EQ(installer.installBytes(QLatin1String(c.name), font, &error), folderPath(QLatin1String(c.copy)))
            << c.name << error.toStdString();
    }
}

// The bytes given are installed, whatever the file they came from holds by then; the folder holds
// the copy under its name alone, nothing under a name of the copy's making.
TEST_F(FontInstallerTest, InstallsTheBytesGivenAndLeavesNothingElse)
{
    const QByteArray shown = contents(spare());
    QString error;
    ASSERT_EQ(installer.installBytes(QStringLiteral("Shown.ttf"), shown, &error),
              folderPath(QStringLiteral("Shown.ttf")));
    EXPECT_EQ(contents(folderPath(QStringLiteral("Shown.ttf"))), shown);
    EXPECT_EQ(QDir(folderPath({})).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Shown.ttf")});
    EXPECT_EQ(QFileInfo(folderPath(QStringLiteral("Shown.ttf"))).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup |
                  QFile::ReadOther);
}

// A killed install leaves its copy under its dot name; the next install clears it once it is older
// than any live install's, and nothing else of the folder's.
TEST_F(FontInstallerTest, ClearsTheCopiesOfKilledInstalls)
{
    ASSERT_TRUE(QDir().mkpath(folderPath({})));
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    const struct {
        const char *name;
        QDateTime changed;
        bool cleared;
    } cases[] = {
        {".typorama-install-Ab3dEf", old, true},
        {".typorama-install-Zz9zz9", QDateTime::currentDateTime(), false}, // a live install's
        {".typorama-install-Ab3dEf.ttf", old, false},
        {"Mine.ttf", old, false},
    };
    for (const auto &c : cases) {
        QFile file(folderPath(QLatin1String(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a font");
        file.flush();
        ASSERT_TRUE(file.setFileTime(c.changed, QFileDevice::FileModificationTime));
    }
    QString error;
    ASSERT_TRUE(installer.install(spare(), &error)) << error.toStdString();
    for (const auto &c : cases)
        EXPECT_EQ(QFile::exists(folderPath(QLatin1String(c.name))), !c.cleared) << c.name;
}

// Removal moves a file into the trash with the record file managers restore it from; where the
// trash cannot be used, nothing is moved and the message says why.
TEST_F(FontInstallerTest, MovesOnlyIntoAUsableTrash)
{
    const QString trash = home.filePath(QStringLiteral("Trash"));
    const auto installed = [&] {
        QString error;
        return *installer.install(spare(), &error);
    };
    QString error;
    const QString font = installed();
    ASSERT_TRUE(FontInstaller::moveToTrash({font}, &error, trash)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(font));
    EXPECT_EQ(contents(trash + QStringLiteral("/files/TprSpare.ttf")), contents(spare()));
    const QByteArray record = contents(trash + QStringLiteral("/info/TprSpare.ttf.trashinfo"));
    EXPECT_TRUE(record.startsWith("[Trash Info]\nPath=" + QFile::encodeName(font) + "\nDeletionDate=20"))
        << record.toStdString();
    const QString again = installed();
    ASSERT_TRUE(FontInstaller::moveToTrash({again}, &error, trash));
    EXPECT_TRUE(QFile::exists(trash + QStringLiteral("/files/TprSpare (2).ttf"))) << "never over a file there";

    const struct {
        const char *name;
        QString trash;
        QString blocker; // a file where the trash needs a folder
    } cases[] = {
        {"the trash a file", trash + u'X', trash + u'X'},
        {"its files a file", trash + u'Y', trash + QStringLiteral("Y/files")},
        {"its records a file", trash + u'Z', trash + QStringLiteral("Z/info")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(c.blocker).path()));
        ASSERT_TRUE(TestEnvironment::writeFile(c.blocker, "a file"));
        const QString kept = installed();
        const QString other = installed();
        EXPECT_FALSE(FontInstaller::moveToTrash({kept, other}, &error, c.trash));
        EXPECT_EQ(error, QStringLiteral("Nothing was moved to the trash: %1 is not a folder.").arg(c.blocker));
        EXPECT_TRUE(QFile::exists(kept) && QFile::exists(other)) << "nothing moved";
    }
}

TEST_F(FontInstallerTest, TellsAPathWithinAFolder)
{
    const QString fonts = TestEnvironment::fixtureFontsFolder();
    EXPECT_TRUE(FontInstaller::isWithin(fonts + QStringLiteral("/TprSans-Regular.ttf"), fonts));
    EXPECT_FALSE(FontInstaller::isWithin(spare(), fonts));
    EXPECT_FALSE(FontInstaller::isWithin(fonts, fonts)) << "the folder itself";
    // One matching folder is enough: the spare font isn't in the first, as checked above, but lies
    // in the second.
    EXPECT_TRUE(FontInstaller::isWithinAny(spare(), {fonts, QFileInfo(spare()).path()}));
}

} // namespace
