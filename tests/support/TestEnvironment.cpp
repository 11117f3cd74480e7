// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace TestEnvironment {

namespace {

// The fixture fonts and, as on a desktop, the user's fonts folder, which is this process's own: a
// test may install a font there without another test process seeing it. Its font cache stays in
// the process's folder too.
void writeFontConfiguration(const QString &home)
{
    QFile conf(home + QStringLiteral("/fonts.conf"));
    if (!conf.open(QIODevice::WriteOnly))
        return;
    // Both values go in by one arg() call, so a "%2" inside the home path is not taken for a
    // placeholder. The data/fonts folder has to stay under the XDG_DATA_HOME that useFixtures()
    // sets.
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n  <cachedir>%1/cache</cachedir>\n"
                              "  <include>%2/fonts.conf</include>\n  <dir>%1/data/fonts</dir>\n</fontconfig>\n")
                   .arg(home, QStringLiteral(TPR_FIXTURES))
                   .toUtf8());
}

} // namespace

void useFixtures()
{
    // Static, so that the folder outlives this call: QTemporaryDir deletes its folder when
    // destroyed, and the variables below name paths inside it.
    static QTemporaryDir home;
    writeFontConfiguration(home.path());
    qputenv("FONTCONFIG_FILE", QFile::encodeName(home.path() + QStringLiteral("/fonts.conf")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    // Name comparisons follow the same locale on every machine.
    qputenv("LC_ALL", "en_US.UTF-8");
}

QString fixtureFontsFolder()
{
    return QStringLiteral(TPR_FIXTURES "/fonts");
}

QString fixtureSpareFont()
{
    return QStringLiteral(TPR_FIXTURES "/spare/TprSpare.ttf");
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // Opening truncates an existing file in place rather than making a new one, which the
    // RewrittenShorter change depends on. A failed write returns -1 and so never equals the size.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QString fixtureShortFont()
{
    return QStringLiteral(TPR_FIXTURES "/fonts/TprGreekOnly.ttf");
}

bool changeFile(const QString &path, FileChange change)
{
    QFile shorter(fixtureShortFont());
    switch (change) {
    case FileChange::CutShort:
        return QFile::resize(path, 1000);
    case FileChange::Emptied:
        return QFile::resize(path, 0);
    case FileChange::RewrittenShorter:
        return shorter.open(QIODevice::ReadOnly) && writeFile(path, shorter.readAll());
    case FileChange::Replaced: {
        // The copy is made beside the target so that the rename stays within one file system.
        // std::rename() puts it over the existing file, where QFile::rename() would refuse;
        // whoever has the old file open keeps the old contents.
        const QString next = path + QStringLiteral(".next");
        return QFile::copy(fixtureShortFont(), next) &&
               std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) == 0;
    }
    case FileChange::Removed:
        return QFile::remove(path);
    }
    // Each enumerator returns above, so only a value outside the enumeration gets here.
    return false;
}

} // namespace TestEnvironment

TempStore::TempStore() = default;

QString TempStore::path() const
{
    return m_dir.path() + QStringLiteral("/typorama/user.reg");
}

void TempStore::write(const QByteArray &text) const
{
    // QFile creates no parent folders, and the constructor makes only the temporary one.
    QDir().mkpath(m_dir.path() + QStringLiteral("/typorama"));
    QFile file(path());
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

// A missing store and an empty one both give an empty array.
QByteArray TempStore::contents() const
{
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
