#include "platform/RegistryStore.h"

#include "core/RegFile.h"
#include "core/RegistryChanges.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Reports each problem of a store file once per run, however often the file is read.
void reportOnce(const QString &path, const QStringList &problems)
{
    static QSet<QString> reported;
    for (const QString &problem : problems) {
        const QString message = path + QStringLiteral(": ") + problem;
        if (!reported.contains(message)) {
            reported.insert(message);
            qWarning("%s", qPrintable(message));
        }
    }
}

bool syncFolder(const QString &folder, QString *error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (!ok && error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    if (fd >= 0)
        ::close(fd);
    return ok;
}

bool makeFolder(const QString &folder, QString *error)
{
    if (QDir(folder).exists())
        return true;
    if (QDir().mkpath(folder) && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return true;
    if (error)
        *error = QStringLiteral("cannot create %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

} // namespace

RegistryStore::RegistryStore(const QString &filePath) : m_path(filePath) {}

QString RegistryStore::defaultPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/typorama/user.reg");
}

RegistryData RegistryStore::read() const
{
    return readUnlocked(false, nullptr);
}

RegistryData RegistryStore::readUnlocked(bool keepDamagedCopy, QString *error) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One byte over the limit is enough to know that the file is too large.
    const QByteArray bytes = file.read(RegFile::kMaxFileSize + 1);
    RegFile::ParseResult parsed = RegFile::parse(bytes);
    reportOnce(m_path, parsed.problems);
    if (parsed.damaged() && keepDamagedCopy) {
        const QString copy = m_path + QStringLiteral(".bad-") +
                             QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss.zzz'Z'"));
        if (!QFile::copy(m_path, copy))
            setError(error, QStringLiteral("cannot keep a copy of the damaged %1").arg(m_path));
        else
            qWarning("%s could not be read whole; it was copied to %s", qPrintable(m_path), qPrintable(copy));
    }
    return std::move(parsed.data);
}

bool RegistryStore::write(const RegistryChanges &changes, QString *error)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!makeFolder(folder, error))
        return false;
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(15000)) {
        setError(error, QStringLiteral("cannot lock %1").arg(m_path));
        return false;
    }
    QString copyError;
    RegistryData data = readUnlocked(true, &copyError);
    if (!copyError.isEmpty()) {
        setError(error, copyError); // never write over a damaged file that could not be kept
        return false;
    }
    changes.applyTo(data);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return false;
    }
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(RegFile::serialize(data));
    // QSaveFile flushes and fsyncs the temporary file before it renames it over the store.
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return syncFolder(folder, error);
}
