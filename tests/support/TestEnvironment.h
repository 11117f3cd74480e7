// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

namespace TestEnvironment {

// Points fontconfig at the fixture fonts and the user's fonts folder, and the settings store and
// that fonts folder at a private folder. Runs before anything asks fontconfig or Qt for fonts.
void useFixtures();

// The folder of the fixture font files.
QString fixtureFontsFolder();

// A font file outside the fixture fonts, for a test to install.
QString fixtureSpareFont();

// Writes a file holding contents at path; false when it cannot.
bool writeFile(const QString &path, const QByteArray &contents);

// The ways a font file that the program shows changes under it.
enum class FileChange {
    CutShort,         // truncated in place to 1,000 bytes (truncate -s 1000)
    Emptied,          // truncated in place to nothing
    RewrittenShorter, // written over in place by a shorter font, as cp over it does
    Replaced,         // another font renamed over it, as a sync tool or a package does
    Removed,
};
struct FileChangeCase {
    const char *name;
    FileChange change;
};
inline constexpr FileChangeCase kFileChanges[] = {
    {"cut short", FileChange::CutShort},
    {"emptied", FileChange::Emptied},
    {"rewritten shorter", FileChange::RewrittenShorter},
    {"replaced", FileChange::Replaced},
    {"removed", FileChange::Removed},
};
// A fixture font shorter than the others, which a change writes in their place.
QString fixtureShortFont();
// Changes the font file at path as change says; false when it cannot.
bool changeFile(const QString &path, FileChange change);

} // namespace TestEnvironment

// A private settings store file for one test, in a folder of its own.
class TempStore
{
public:
    TempStore();
    QString path() const;
    // Replaces the store file with text.
    void write(const QByteArray &text) const;
    QByteArray contents() const;

private:
    QTemporaryDir m_dir;
};
