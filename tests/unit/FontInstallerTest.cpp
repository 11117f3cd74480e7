// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/FontInstaller.h"

#include "platform/FreeTypeFontFiles.h"
#include "tests/support/TestEnvironment.h"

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
