// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/InstalledFontSet.h"

#include "core/registry/Registry.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A font as fontconfig names it, file and index.
std::string fontOf(FcPattern *font)
{
    FcChar8 *file = nullptr;
    int index = 0;
    FcPatternGetString(font, FC_FILE, 0, &file);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    const std::string named =
        std::string(file ? reinterpret_cast<const char *>(file) : "") + ":" + std::to_string(index);
    FcPatternDestroy(font);
    return named;
}

// Requests in fontconfig's text form: families that are installed, under other letter case or
// as a typographic family, a variable font, a collection's second face, a bitmap font, styles,
// families the fixtures' rules put others in place of (strongly, and weakly at the end of every
// list), and what fontconfig weighs before the family.
const char *const kRequests[] = {
    "Tpr Sans",
    "Tpr Sans:bold",
    "Tpr Sans:italic",
    "quill mono",
    "Tpr Legacy",
    "Tpr Variable",
    "Tpr Variable:weight=200",
    "Tpr Variable:variable=true",
    "Tpr Sans:variable=true",
    "Tpr Collection Two",
    "Tpr Bitmap",
    "MS Sans Serif",
    "Arial:bold",
    "No Such Face",
    "No Such Face:lang=el",
    "Another Missing Face",
    "Tpr Sans:foundry=none",
    "Tpr Greek Only:scalable=false",
};

// The match is fontconfig's own, however it is found, and asked again it is the same.
TEST(InstalledFontSet, MatchesAsFontconfigMatchesAmongAllFonts)
{
    const InstalledFontSet installed;
    ASSERT_NE(installed.config(), nullptr);
    for (const char *request : kRequests) {
        SCOPED_TRACE(request);
        for (int ask = 0; ask < 2; ++ask) {
            FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(request));
            FcConfigSubstitute(installed.config(), pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            const std::string expected = fontOf(FcFontMatch(installed.config(), pattern, &result));
            EXPECT_EQ(fontOf(installed.match(pattern)), expected);
            FcPatternDestroy(pattern);
        }
    }
}

TEST(InstalledFontSet, FindsAFamilysFontsByAnyOfItsNamesInAnyCase)
{
    const InstalledFontSet installed;
    const auto count = [&](const char *family) {
        return installed.fontsOf(InstalledFontSet::foldedFamily(reinterpret_cast<const FcChar8 *>(family))).size();
    };
    EXPECT_EQ(count("Tpr Sans"), 2) << "regular and bold";
    EXPECT_EQ(count("TPR SANS"), 2);
    EXPECT_EQ(count("Tpr Legacy"), count("Tpr Legacy Heavy")) << "its typographic and its legacy family";
    EXPECT_GT(count("Tpr Legacy"), 0);
    EXPECT_EQ(count("Tpr Sans Bold"), 0);
    EXPECT_EQ(InstalledFontSet::foldedFamily(reinterpret_cast<const FcChar8 *>("\xc3\x89"
                                                                               "cole Sans")),
              QByteArray("\xc3\xa9"
                         "cole sans"));
}

// A pipe, a link to one, or one deep in a folder of the user's fonts folder is passed over: fontconfig
// would open it to see whether it is a font, and wait for a writer for good. The fonts beside them
// are read.
TEST(InstalledFontSet, PassesOverPipesInTheFontFolders)
{
    const QString folder = Registry::userFontsFolder();
    QTemporaryDir elsewhere;
    const QString pipes[] = {folder + QStringLiteral("/x.ttf"), folder + QStringLiteral("/deep/er/x.otf"),
                             elsewhere.filePath(QStringLiteral("pipe"))};
    for (const QString &pipe : pipes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pipe).path()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0) << pipe.toStdString();
    }
    ASSERT_TRUE(QFile::link(pipes[2], folder + QStringLiteral("/link.ttf")));
    ASSERT_TRUE(QFile::copy(TestEnvironment::fixtureSpareFont(), folder + QStringLiteral("/deep/TprSpare.ttf")));

    auto reading = std::async(std::launch::async, [] { return std::make_unique<InstalledFontSet>(); });
    const bool read = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    for (const QString &pipe : pipes) {
        if (!read) // a writer that comes and goes ends the reader's wait
            ::close(::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK));
        QFile::remove(pipe);
    }
    ASSERT_TRUE(read) << "the reading waited on a pipe";
    const std::unique_ptr<InstalledFontSet> installed = reading.get();
    EXPECT_EQ(installed->fontsOf("tpr spare").size(), 1);
    QFile::remove(folder + QStringLiteral("/link.ttf"));
    QDir(folder + QStringLiteral("/deep")).removeRecursively();
}

} // namespace
