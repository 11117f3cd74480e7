#pragma once

#include <QString>
#include <QTemporaryDir>

namespace TestEnvironment {

// Points fontconfig at the fixture fonts and the settings store and fonts folder at a private
// folder. Runs before anything asks fontconfig or Qt for fonts.
void useFixtures();

// The folder of the fixture font files.
QString fixtureFontsFolder();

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
