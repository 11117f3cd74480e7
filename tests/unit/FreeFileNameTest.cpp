// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/FreeFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks how FreeFileName makes a file name from a title and finds one that isn't taken.
// candidate() builds the name for a given number, firstFree() looks for the first number whose
// name is free, and createFirstFree() also creates the file and returns an open descriptor that
// the caller has to close. Number 1 adds nothing to the name, later ones add " (2)" and so on.
// fileName() drops the folder, so that expectations hold the name alone.
QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// A name cut to fit ends in "…" and keeps whole characters: an accent stays with its letter, and
// no UTF-8 sequence or surrogate pair is split.
TEST(FreeFileName, NamesAreCutToTheFileSystemsLimitOnACharacterBoundary)
{
    const QString ellipsis = QStringLiteral("\u2026");
    const QString eAcute = QStringLiteral("e\u0301"); // three bytes, one character
    // The limit is 255 bytes of UTF-8, with 4 for ".pdf" and 3 for "…". 251 letters just fit; 252
    // are cut to 255 - 4 - 3 = 248. " (2)" takes 4 more and leaves 244, " (12)" takes 5 and leaves
    // 243. Longer characters fill the 248 bytes only in whole steps: 124 of two bytes, 62 of four,
    // but 82 of three, which leaves 2 bytes unused.
    const struct {
        QString base;
        int n;
        QString expected;
    } cases[] = {
        {QString(251, u'a'), 1, QString(251, u'a') + ".pdf"},
        {QString(252, u'a'), 1, QString(248, u'a') + ellipsis + ".pdf"},
        {QString(300, u'a'), 2, QString(244, u'a') + ellipsis + " (2).pdf"},
        {QString(200, u'\u00E9'), 1, QString(124, u'\u00E9') + ellipsis + ".pdf"},
        {QString(100, u'\u20AC'), 1, QString(82, u'\u20AC') + ellipsis + ".pdf"},
        {QStringLiteral("\U0001F600").repeated(70), 1, QStringLiteral("\U0001F600").repeated(62) + ellipsis + ".pdf"},
        {eAcute.repeated(100), 1, eAcute.repeated(82) + ellipsis + ".pdf"},
        {QString(10000, u'x'), 12, QString(243, u'x') + ellipsis + " (12).pdf"},
    };
    QTemporaryDir folder;
    for (const auto &c : cases) {
        const QString path = FreeFileName::candidate(folder.path(), c.base, QStringLiteral("pdf"), c.n);
        EXPECT_EQ(fileName(path), c.expected) << c.base.size() << " characters";
        EXPECT_LE(fileName(path).toUtf8().size(), 255);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly))
            << "the file system takes the name: " << file.errorString().toStdString();
    }
}

TEST(FreeFileName, NamesHoldNoControlCharacterAndNoSlash)
{
    // ASCII control characters become their visible symbols at U+2400 plus the code, so a line
    // feed (0x0A) becomes U+240A; delete has its own, U+2421. U+0085 and U+2028 become U+FFFD.
    // Slashes turn into hyphens, so "/../" can no longer lead to another folder, and the dots may
    // stay.
    const struct {
        QString base;
        QString expected;
    } cases[] = {
        {QStringLiteral("Tpr\nLine\tBreak"), QStringLiteral("Tpr\u240ALine\u2409Break.pdf")},
        {QStringLiteral("Bell\a\x7F"), QStringLiteral("Bell\u2407\u2421.pdf")},
        {QStringLiteral("Next\u0085Line\u2028"), QStringLiteral("Next\uFFFDLine\uFFFD.pdf")},
        {QStringLiteral("Tpr/Sans/../x"), QStringLiteral("Tpr-Sans-..-x.pdf")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileName(FreeFileName::candidate(QStringLiteral("/f"), c.base, QStringLiteral("pdf"), 1)),
                  c.expected);
}

// Whatever has the name takes it: a file, a folder, a pipe, and a link, also one that leads
// nowhere. Creating the file never follows a link there.
TEST(FreeFileName, ANameTakenByAnythingGetsTheNextNumber)
{
    QTemporaryDir folder;
    const auto inFolder = [&folder](const char *name) { return folder.filePath(QString::fromUtf8(name)); };
    const QString target = inFolder("target.pdf");
    // std::function gives the lambdas with and without captures one common type. Each returns
    // whether it managed to occupy the name, so a failed setup isn't taken for a wrong result.
    const struct {
        const char *what;
        std::function<bool(const QString &)> take;
    } cases[] = {
        {"a file", [](const QString &at) { return QFile(at).open(QIODevice::WriteOnly); }},
        {"a folder", [](const QString &at) { return QDir().mkdir(at); }},
        {"a pipe", [](const QString &at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; }},
        {"a link to a file",
         [&](const QString &at) {
             return QFile(inFolder("real")).open(QIODevice::WriteOnly) && QFile::link(inFolder("real"), at);
         }},
        {"a link that leads nowhere", [&](const QString &at) { return QFile::link(target, at); }},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.what);
        // The description doubles as the title, so each case takes a name of its own and doesn't
        // disturb the others in the shared folder.
        ASSERT_TRUE(c.take(inFolder(c.what) + QStringLiteral(".pdf"))) << c.what;
        // firstFree() only looks and creates nothing, so createFirstFree() below must arrive at
        // the same number 2.
        EXPECT_EQ(fileName(FreeFileName::firstFree(folder.path(), name, QStringLiteral("pdf"))), name + " (2).pdf")
            << c.what;
        QString created;
        const int fd = FreeFileName::createFirstFree(folder.path(), name, QStringLiteral("pdf"), &created);
        EXPECT_GE(fd, 0) << c.what;
        ::close(fd);
        EXPECT_EQ(fileName(created), name + " (2).pdf") << c.what;
        // Opening a link that leads nowhere in order to create a file would create its target, so
        // the target must still be missing.
        EXPECT_FALSE(QFileInfo::exists(target)) << "the link was not followed";
    }
}

// Two programs that chose the same free name do not write one file: the second to create it takes
// the next.
TEST(FreeFileName, CreatingClaimsTheName)
{
    QTemporaryDir folder;
    // Only an offer: the name isn't reserved, and the first creation below can still get it.
    const QString offered = FreeFileName::firstFree(folder.path(), QStringLiteral("Tpr Sans"), QStringLiteral("pdf"));
    QString first;
    QString second;
    const int a =
        FreeFileName::createFirstFree(folder.path(), QStringLiteral("Tpr Sans"), QStringLiteral("pdf"), &first);
    // The first file exists from the moment it was created, though its descriptor is still open
    // and nothing has been written, so this call has to move on to number 2.
    const int b =
        FreeFileName::createFirstFree(folder.path(), QStringLiteral("Tpr Sans"), QStringLiteral("pdf"), &second);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ::close(a);
    ::close(b);
    EXPECT_EQ(first, offered);
    EXPECT_EQ(fileName(second), QStringLiteral("Tpr Sans (2).pdf"));
}

} // namespace
