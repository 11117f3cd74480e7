// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/RegistryStore.h"

#include "core/registry/RegFile.h"
#include "core/registry/RegistryChanges.h"
#include "core/system/UserFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray kHeader = "Windows Registry Editor Version 5.00";

// Reports each problem of a store file once per run, however often the file is read.
void reportOnce(const QString &message)
{
    static QSet<QString> reported;
    if (!reported.contains(message)) {
        reported.insert(message);
        qWarning("%s", qPrintable(message));
    }
}

QString systemMessage(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

QString utcStamp()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss.zzz'Z'"));
}

bool syncFolder(const QString &folder, QString *error)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    const int number = errno;
    if (fd >= 0)
        ::close(fd);
    return ok || fail(error, QStringLiteral("cannot sync the folder %1: %2").arg(folder, systemMessage(number)));
}

bool makeFolder(const QString &folder, QString *error)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    if (info.exists())
        return fail(error, QStringLiteral("cannot create the folder %1: %2").arg(folder, systemMessage(ENOTDIR)));
    if (QDir().mkpath(folder) && QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return true;
    return fail(error, QStringLiteral("cannot create the folder %1: %2").arg(folder, systemMessage(errno)));
}

// Why the lock could not be taken. QLockFile tells only the kind of failure; making a file beside
// it tells the system's reason, as a full disk.
QString lockFailure(const QLockFile &lock, const QString &folder)
{
    if (lock.error() == QLockFile::LockFailedError)
        return QStringLiteral("another program holds its lock");
    if (lock.error() == QLockFile::PermissionError)
        return systemMessage(EACCES);
    QFile probe(folder + QStringLiteral("/.typorama-probe-") + QString::number(::getpid()));
    QString reason = QStringLiteral("unknown error");
    if (!probe.open(QIODevice::WriteOnly) || probe.write(QByteArray(4096, '\0')) != 4096 || !probe.flush())
        reason = probe.errorString();
    probe.remove();
    return reason;
}

// Whether path holds a settings file (or nothing yet): its first line is the store's header.
bool isStoreFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray start = file.read(kHeader.size() + 3);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    return start.isEmpty() || start.startsWith(kHeader);
}

} // namespace

RegistryStore::RegistryStore(const QString &filePath, qint64 maxFileSize) : m_path(filePath), m_maxFileSize(maxFileSize)
{
}

QString RegistryStore::defaultPath()
{
    const QString config = UserFolders::config();
    return config.isEmpty() ? QString() : config + QStringLiteral("/typorama/user.reg");
}

RegistryStore::Content RegistryStore::readFile() const
{
    Content content;
    const QFileInfo info(m_path);
    if (!info.exists())
        return content;
    QFile file(m_path);
    if (info.size() > m_maxFileSize) {
        content.unreadable = QStringLiteral("%1 is larger than %2 MiB; it is left as it is")
                                 .arg(m_path)
                                 .arg(m_maxFileSize / (1024 * 1024));
        return content;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        content.unreadable = QStringLiteral("cannot read %1: %2").arg(m_path, file.errorString());
        return content;
    }
    RegFile::ParseResult parsed = RegFile::parse(file.readAll());
    for (const QString &problem : std::as_const(parsed.problems))
        reportOnce(m_path + QStringLiteral(": ") + problem);
    content.data = std::move(parsed.data);
    content.damaged = parsed.damaged();
    return content;
}

RegistryData RegistryStore::read() const
{
    if (m_path.isEmpty()) {
        reportOnce(QStringLiteral("there is no home folder: the settings are not kept"));
        return {};
    }
    Content content = readFile();
    if (!content.unreadable.isEmpty())
        reportOnce(content.unreadable);
    return std::move(content.data);
}

bool RegistryStore::keepDamagedCopy(QString *error) const
{
    const QString copy = m_path + QStringLiteral(".bad-") + utcStamp();
    QFile original(m_path);
    if (!original.copy(copy))
        return fail(error,
                    QStringLiteral("cannot keep a copy of the damaged %1: %2").arg(m_path, original.errorString()));
    qWarning("%s could not be read whole; it was copied to %s", qPrintable(m_path), qPrintable(copy));
    return true;
}

// A link is kept only when it leads to a settings file: a link to anything else (a file of
// another kind, nothing at all) is moved aside, so that its target is never written over.
bool RegistryStore::moveForeignLinkAside(QString *error) const
{
    const QFileInfo info(m_path);
    if (!info.isSymLink() || isStoreFile(info.symLinkTarget()))
        return true;
    const QString aside = m_path + QStringLiteral(".link-") + utcStamp();
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(aside).constData()) != 0)
        return fail(error, QStringLiteral("cannot move the link %1 aside: %2").arg(m_path, systemMessage(errno)));
    qWarning("%s was a link to %s, which is no settings file; the link was moved to %s, its target left alone",
             qPrintable(m_path), qPrintable(info.symLinkTarget()), qPrintable(aside));
    return true;
}

// What a writer that was killed left behind: its temporary file ("user.reg.XXXXXX") and the
// files of a stale lock's removal ("user.reg.lock.rmlock..."). Only a holder of the lock clears them.
void RegistryStore::removeLeftovers() const
{
    const QFileInfo info(m_path);
    QDir folder = info.dir();
    const QRegularExpression leftover(
        QStringLiteral("^%1\\.([A-Za-z0-9]{6}|lock\\.rmlock.*)$").arg(QRegularExpression::escape(info.fileName())));
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (leftover.match(name).hasMatch())
            folder.remove(name);
    }
}

bool RegistryStore::write(const RegistryChanges &changes, QString *error)
{
    if (m_path.isEmpty())
        return fail(error, QStringLiteral("there is no home folder to keep the settings in"));
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!makeFolder(folder, error))
        return false;
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(15000))
        return fail(error, QStringLiteral("cannot lock %1: %2").arg(m_path, lockFailure(lock, folder)));
    removeLeftovers();
    if (!moveForeignLinkAside(error))
        return false;
    Content content = readFile();
    if (!content.unreadable.isEmpty())
        return fail(error, content.unreadable); // never written over: what it holds could not be read
    if (content.damaged && !keepDamagedCopy(error))
        return false; // never written over with less, unless a copy of it is kept
    changes.applyTo(content.data);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("cannot write %1: %2").arg(m_path, file.errorString()));
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(RegFile::serialize(content.data));
    // QSaveFile flushes and fsyncs the temporary file before it renames it over the store.
    if (!file.commit())
        return fail(error, QStringLiteral("cannot write %1: %2").arg(m_path, file.errorString()));
    return syncFolder(folder, error);
}
