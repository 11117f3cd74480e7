// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/InstanceKey.h"

#include <gtest/gtest.h>

namespace {

// Covers how a display text becomes a server name, and how that name and the settings folder make
// a socket name. Spellings of one local server must meet in the same result, or two instances on
// it would not find each other.
TEST(InstanceKey, NamesTheServerWhateverTheDisplaysText)
{
    const struct {
        const char *display;
        // Empty where the text cannot be read as a display: no colon, no number after it, or a dot
        // with no screen number.
        const char *server;
    } cases[] = {
        {":151", "local:151"},
        {":151.0", "local:151"},
        {"unix:151", "local:151"},
        {"unix:151.2", "local:151"},
        {":0151", "local:151"},
        {"localhost:10.0", "localhost:10"}, // TCP: an ssh session's forwarded server, not :10
        {"example.org:3", "example.org:3"},
        {"", ""},
        {"151", ""},
        {":x", ""},
        {":1.", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InstanceKey::server(QString::fromUtf8(c.display)), QString::fromUtf8(c.server)) << c.display;
}

TEST(InstanceKey, OneSocketPerServerAndSettingsFolder)
{
    const QString home = QStringLiteral("/home/ann/.config/typorama");
    const QString name = InstanceKey::socketName(QStringLiteral(":151"), home);
    EXPECT_EQ(InstanceKey::socketName(QStringLiteral("unix:151.0"), home), name);
    EXPECT_NE(InstanceKey::socketName(QStringLiteral(":152"), home), name);
    EXPECT_NE(InstanceKey::socketName(QStringLiteral(":151"), QStringLiteral("/tmp/other/typorama")), name);
    EXPECT_TRUE(name.startsWith(QStringLiteral("typorama-local:151-"))) << name.toStdString();
    // A socket's whole path must stay within the 108 bytes of sun_path.
    EXPECT_LT(InstanceKey::socketName(QStringLiteral(":151"), QString(4000, u'a')).size(), 50);
    // A slash would turn the socket's file name into a path through another folder.
    EXPECT_FALSE(InstanceKey::socketName(QStringLiteral("a/b:1"), home).contains(u'/'));
}

} // namespace
