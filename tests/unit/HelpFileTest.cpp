// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/help/HelpFile.h"

#include "core/system/Translations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks how help text is split into numbered topics, and where the help file and the translations
// folder are looked for, starting from the program's own folder. Parsing is tested on a literal
// string, and the lookup in temporary folders laid out like an install prefix, with bin beside
// share. The last test loads the help file that the build names in TPR_HELP_FILE.
TEST(HelpFile, SplitsTopicsAtTheirNumbers)
{
    const HelpFile help = HelpFile::parse(QStringLiteral("[0]\n<h1>Contents</h1>\n\n[20]\nThe <b>Fonts</b> page.\n"
                                                         "[x]\nnot a heading\n"));
    // The blank line before the next heading is not part of the topic.
    EXPECT_EQ(help.topic(0), QStringLiteral("<h1>Contents</h1>"));
    EXPECT_EQ(help.topic(20), QStringLiteral("The <b>Fonts</b> page.\n[x]\nnot a heading"));
    EXPECT_TRUE(help.topic(30).isEmpty());
}

TEST(HelpFile, IsBesideTheProgramInTheBuildAndInShareOnceInstalled)
{
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString installed = prefix.filePath(QStringLiteral("share/typorama/tpr.hlp"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(prefix.filePath(QStringLiteral("share/typorama"))));
    EXPECT_EQ(HelpFile::locate(bin), bin + QStringLiteral("/tpr.hlp")) << "where it would be, when it is nowhere";
    // Opening for writing creates an empty file, which is enough for locate to find it.
    ASSERT_TRUE(QFile(installed).open(QIODevice::WriteOnly));
    EXPECT_EQ(HelpFile::locate(bin), installed);
    ASSERT_TRUE(QFile(bin + QStringLiteral("/tpr.hlp")).open(QIODevice::WriteOnly));
    EXPECT_EQ(HelpFile::locate(bin), bin + QStringLiteral("/tpr.hlp")) << "the build's own comes first";
}

TEST(Translations, AreBesideTheProgramInTheBuildAndInShareOnceInstalled)
{
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString installed = prefix.filePath(QStringLiteral("share/typorama/translations"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(installed));
    EXPECT_EQ(Translations::locate(bin), installed);
    // The installed folder stays in place, so this tests which of the two wins.
    ASSERT_TRUE(QDir().mkpath(bin + QStringLiteral("/translations")));
    EXPECT_EQ(Translations::locate(bin), bin + QStringLiteral("/translations")) << "the build's own come first";
}

TEST(HelpFile, TheProgramsHelpHasEveryTopicItAsksFor)
{
    const HelpFile help = HelpFile::load(QStringLiteral(TPR_HELP_FILE));
    // A number without a topic gives empty text, so a missing heading fails here.
    for (int context : {0, 20, 30, 40, 50, 70})
        EXPECT_FALSE(help.topic(context).isEmpty()) << "topic " << context;
}

} // namespace
