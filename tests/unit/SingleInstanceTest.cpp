// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Without XDG_RUNTIME_DIR the socket goes to a folder of the user's in the temporary folder, where
// anyone may have put something under its name first.
class SingleInstanceFolder : public testing::Test
{
protected:
    // Keeps the old values before changing them, then points TMPDIR at the test's own folder, so
    // the real temporary folder is never touched. That folder is made with the fixture, before
    // TMPDIR changes.
    void SetUp() override
    {
        m_runtime = qgetenv("XDG_RUNTIME_DIR");
        m_tmp = qgetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    }
    void TearDown() override
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime);
        qputenv("TMPDIR", m_tmp);
    }
    // The path the code under test is expected to choose. The user's number in the name keeps the
    // folders of different users apart.
    QString folder() const { return m_temp.filePath(QStringLiteral("typorama-%1").arg(::getuid())); }

    QTemporaryDir m_temp;

private:
    QByteArray m_runtime;
    QByteArray m_tmp;
};

TEST_F(SingleInstanceFolder, MakesAPrivateFolder)
{
    const QString socket = SingleInstance::socketPathFor(QStringLiteral("/settings"));
    EXPECT_EQ(QFileInfo(socket).absolutePath(), folder());
    // The mask covers all bits of the group and of others, so only the owner may enter the folder.
    EXPECT_EQ(QFileInfo(folder()).permissions() & 0x0077, 0);
}

TEST_F(SingleInstanceFolder, RefusesALinkPutInItsPlaceAndLeavesItsTargetAlone)
{
    QTemporaryDir target;
    // A QTemporaryDir starts out private. It is opened to others first, because a private mode set
    // through the link would otherwise make no difference that the last check could see.
    const QFileDevice::Permissions open = QFileInfo(target.path()).permissions() | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(target.path(), open));
    ASSERT_TRUE(QFile::link(target.path(), folder()));
    // An empty path is how the refusal is reported.
    EXPECT_TRUE(SingleInstance::socketPathFor(QStringLiteral("/settings")).isEmpty());
    EXPECT_EQ(QFileInfo(target.path()).permissions(), open) << "the link's target keeps its mode";
}

} // namespace
