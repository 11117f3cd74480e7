// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/RegistryStore.h"

#include "core/registry/RegFile.h"
#include "core/registry/RegistryChanges.h"
#include "core/system/RegularFile.h"
#include "core/system/ReportOnce.h"
#include "core/system/UserFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray kHeader = "Windows Registry Editor Version 5.00";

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
    // QFile::remove() removes nothing where closing fails, as its flush does on a full disk.
    probe.close();
    ::unlink(QFile::encodeName(probe.fileName()).constData());
    return reason;
}

// Whether path leads to a settings file: a regular file whose first line is the store's header.
bool isStoreFile(const QString &path)
{
    RegularFile file(path, RegularFile::Links::Follow);
    QByteArray start = file.readStart(kHeader.size() + 3);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    return start.startsWith(kHeader);
}

// What the link at path says, whether or not anything is there.
QString linkText(const QString &path)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    return length < 0 ? QString() : QFile::decodeName(QByteArray(target, length));
}

// QLockFile reads a lock it finds to learn whether its holder lives, and would wait for good on a
// pipe put in its place.
bool isLockable(const QString &lockPath, QString *error)
{
    return RegularFile::isRegularOrMissing(lockPath) ||
           fail(error, QStringLiteral("cannot lock with %1: it is not a regular file").arg(lockPath));
}

// A writer writes who it is into a lock file as soon as it makes it, and the lock is taken over as
// soon as that writer is gone. A lock file that names nobody was left by a writer killed as it took
// the lock, or as it took over a stale one (Qt's ".rmlock" files, one for each level), and Qt would
// take it for a live writer's until it grows stale; one older than a second is removed.
void removeNamelessLocks(const QString &lockPath)
{
    const QFileInfo lock(lockPath);
    const QRegularExpression levels(
        QStringLiteral("^%1(\\.rmlock)*$").arg(QRegularExpression::escape(lock.fileName())));
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-1);
    const QFileInfoList found = lock.dir().entryInfoList({lock.fileName() + u'*'}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : found) {
        if (levels.match(info.fileName()).hasMatch() && !info.isSymLink() && info.size() == 0 &&
            info.lastModified() < old)
            QFile::remove(info.filePath());
    }
}

bool takeLock(QLockFile &lock, const QString &lockPath)
{
    removeNamelessLocks(lockPath);
    if (lock.tryLock(RegistryStore::kLockWaitMs))
        return true;
    removeNamelessLocks(lockPath);
    return lock.tryLock(0);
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
    RegularFile file(m_path, RegularFile::Links::Follow);
    if (file.isMissing())
        return content;
    const std::optional<QByteArray> bytes = file.readAll(m_maxFileSize);
    if (!bytes) {
        content.unreadable = file.problem() + QStringLiteral("; it is left as it is");
        return content;
    }
    content.bytes = *bytes;
    RegFile::ParseResult parsed = RegFile::parse(content.bytes);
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

// The copy holds the bytes that were read, which the file may no longer hold by now.
bool RegistryStore::keepDamagedCopy(const QByteArray &bytes, QString *error) const
{
    const QString copy = m_path + QStringLiteral(".bad-") + utcStamp();
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return fail(error, QStringLiteral("cannot keep a copy of the damaged %1: %2").arg(m_path, file.errorString()));
    qWarning("%s could not be read whole; it was copied to %s", qPrintable(m_path), qPrintable(copy));
    return true;
}

// A link is kept only when it leads to a settings file: a link to anything else (a file of
// another kind, an empty file, a device, a pipe, nothing at all) is moved aside, so that its target
// is never written over.
bool RegistryStore::moveForeignLinkAside(QString *error) const
{
    const QFileInfo info(m_path);
    if (!info.isSymLink() || isStoreFile(m_path))
        return true;
    const QString aside = m_path + QStringLiteral(".link-") + utcStamp();
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(aside).constData()) != 0)
        return fail(error, QStringLiteral("cannot move the link %1 aside: %2").arg(m_path, systemMessage(errno)));
    qWarning("%s was a link to %s, which is no settings file; the link was moved to %s, its target left alone",
             qPrintable(m_path), qPrintable(linkText(aside)), qPrintable(aside));
    return true;
}

// What a writer that was killed left behind beside the file it wrote: its new file, named with the
// program's own mark, and the files of a stale lock's removal. Only a holder of the lock clears
// them, and only those older than the lock's stale time, which no live writer's can be.
void RegistryStore::removeLeftovers(const QString &written) const
{
    const QFileInfo info(written);
    const QString name = QRegularExpression::escape(info.fileName());
    const QRegularExpression leftover(QStringLiteral("^%1%2[A-Za-z0-9]{6}$|^%3\\.lock(\\.rmlock)+$")
                                          .arg(name, QRegularExpression::escape(RegularFile::kTemporaryMark),
                                               QRegularExpression::escape(QFileInfo(m_path).fileName())));
    const QDateTime stale = QDateTime::currentDateTimeUtc().addMSecs(-kStaleLockMs);
    const QFileInfoList candidates = info.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &candidate : candidates) {
        if (leftover.match(candidate.fileName()).hasMatch() && candidate.lastModified() < stale)
            QFile::remove(candidate.filePath());
    }
}

bool RegistryStore::write(const RegistryChanges &changes, QString *error)
{
    if (m_path.isEmpty())
        return fail(error, QStringLiteral("there is no home folder to keep the settings in"));
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!makeFolder(folder, error))
        return false;
    const QString lockPath = m_path + QStringLiteral(".lock");
    if (!isLockable(lockPath, error))
        return false;
    QLockFile lock(lockPath);
    lock.setStaleLockTime(kStaleLockMs);
    if (!takeLock(lock, lockPath))
        return fail(error, QStringLiteral("cannot lock %1: %2").arg(m_path, lockFailure(lock, folder)));
    if (!moveForeignLinkAside(error))
        return false;
    // A link to a settings file is kept, and the file it leads to replaced.
    const QFileInfo info(m_path);
    const QString written = info.isSymLink() ? info.canonicalFilePath() : m_path;
    removeLeftovers(written);
    Content content = readFile();
    if (!content.unreadable.isEmpty())
        return fail(error, content.unreadable); // never written over: what it holds could not be read
    if (content.damaged && !keepDamagedCopy(content.bytes, error))
        return false; // never written over with less, unless a copy of it is kept
    changes.applyTo(content.data);
    return RegularFile::replace(written, RegFile::serialize(content.data), QFile::ReadOwner | QFile::WriteOwner,
                                error) &&
           syncFolder(QFileInfo(written).absolutePath(), error);
}
