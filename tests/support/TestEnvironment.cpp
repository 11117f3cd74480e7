#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>

namespace TestEnvironment {

void useFixtures()
{
    qputenv("FONTCONFIG_FILE", QByteArray(TPR_FIXTURES "/fonts.conf"));
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    // Name comparisons follow the same locale on every machine.
    qputenv("LC_ALL", "en_US.UTF-8");
}

QString fixtureFontsFolder()
{
    return QStringLiteral(TPR_FIXTURES "/fonts");
}

} // namespace TestEnvironment

TempStore::TempStore() = default;

QString TempStore::path() const
{
    return m_dir.path() + QStringLiteral("/typorama/user.reg");
}

void TempStore::write(const QByteArray &text) const
{
    QDir().mkpath(m_dir.path() + QStringLiteral("/typorama"));
    QFile file(path());
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

QByteArray TempStore::contents() const
{
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
