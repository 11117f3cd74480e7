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
