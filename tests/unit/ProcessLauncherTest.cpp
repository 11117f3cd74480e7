// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProcessLauncher.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Stand-ins for the viewer, in a folder beside the executable and in one on PATH: each writes
// where it was found and its arguments, one per NUL-terminated record, to $TPR_ARGV_RECORD.
class ProcessLauncherTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(beside()));
        ASSERT_TRUE(QDir().mkpath(onPath()));
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(onPath()) + ':' + m_oldPath);
        qputenv("TPR_ARGV_RECORD", QFile::encodeName(record()));
    }
    // The environment belongs to the whole process, so changes left behind would reach the tests
    // that run later.
    void TearDown() override
    {
        qputenv("PATH", m_oldPath);
        qunsetenv("TPR_ARGV_RECORD");
    }

    QString beside() const { return m_dir.path() + QStringLiteral("/bin"); }
    QString onPath() const { return m_dir.path() + QStringLiteral("/path"); }
    QString record() const { return m_dir.path() + QStringLiteral("/argv"); }

    // The script writes to a ".part" file and then renames it, so once the record exists it is
    // complete and recorded can read it at once.
    static void standIn(const QString &folder, const char *where)
    {
        QFile script(folder + QStringLiteral("/fontview"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QByteArray("#!/bin/sh\n{ printf '%s\\0' ") + where +
                     " \"$@\"; } > \"$TPR_ARGV_RECORD.part\"\nmv \"$TPR_ARGV_RECORD.part\" \"$TPR_ARGV_RECORD\"\n");
        // Closing puts the buffered script on disk before anything tries to run it.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // What the stand-in recorded, once it has.
    QStringList recorded() const
    {
        const QDeadlineTimer deadline(5000);
        while (!QFile::exists(record()) && !deadline.hasExpired())
            QThread::msleep(10);
        QFile file(record());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList words = QString::fromUtf8(file.readAll()).split(QChar(0));
        // Each word ends in a NUL, so splitting leaves an empty one at the end: "beside\0/p\0"
        // gives "beside", "/p" and "".
        words.removeLast();
        return words;
    }

    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

TEST_F(ProcessLauncherTest, PassesEachArgumentAsItStands)
{
    standIn(beside(), "beside");
    const ProcessLauncher launcher(beside());
    // Quotes, a command substitution, a star and a line break would all be altered if the
    // arguments passed through a shell.
    const QString path = QStringLiteral("/home/u/my fonts/it's \"a\"; $(touch x) `id` *\nnew line.ttf");
    qint64 process = 0;
    ASSERT_EQ(launcher.start(QStringLiteral("fontview"), {QStringLiteral("/p"), path}, &process), 0);
    EXPECT_GT(process, 0);
    EXPECT_EQ(recorded(), (QStringList{"beside", "/p", path}));
}

TEST_F(ProcessLauncherTest, LooksBesideTheExecutableFirstThenOnPath)
{
    standIn(beside(), "beside");
    standIn(onPath(), "path");
    qint64 process = 0;
    ASSERT_EQ(ProcessLauncher(beside()).start(QStringLiteral("fontview.exe"), {QStringLiteral("a")}, &process), 0)
        << "a trailing .exe is dropped";
    EXPECT_EQ(recorded(), (QStringList{"beside", "a"}));
    // Otherwise the old record would end the next wait at once and be taken for the second run's.
    QFile::remove(record());
    ASSERT_EQ(ProcessLauncher(m_dir.path()).start(QStringLiteral("fontview"), {QStringLiteral("b")}, &process), 0);
    EXPECT_EQ(recorded(), (QStringList{"path", "b"}));
}

TEST_F(ProcessLauncherTest, AProgramFoundNowhereIsErrorTwo)
{
    qint64 process = 0;
    const int error = ProcessLauncher(beside()).start(QStringLiteral("fontview"), {}, &process);
    EXPECT_EQ(error, 2);
    EXPECT_EQ(process, 0);
    EXPECT_EQ(ProgramLauncher::failureText(error), QStringLiteral("No such file or directory\u00A0 (Error: 2)"));
}

TEST(ProgramLauncher, FailureTextLosesTrailingBlanksAndFullStops)
{
    // glibc's messages end in neither; an unknown number shows how the number is framed.
    EXPECT_EQ(ProgramLauncher::failureText(13), QStringLiteral("Permission denied\u00A0 (Error: 13)"));
    // For a number it does not know, glibc's message ends in the number itself, which must not be
    // trimmed away.
    EXPECT_TRUE(ProgramLauncher::failureText(99999).endsWith(QStringLiteral(" 99999\u00A0 (Error: 99999)")));
}

} // namespace
