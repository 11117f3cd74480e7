// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/RegularFile.h"

#include <QFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

} // namespace

RegularFile::RegularFile(const QString &path, Links links) : m_path(path)
{
    // O_NONBLOCK: a pipe opens at once instead of waiting for a writer, and is then refused;
    // O_NOCTTY: a terminal opened is never made the program's own.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        m_openError = errno;
        if (m_openError == ELOOP && links == Links::Refuse)
            m_problem = QStringLiteral("%1 is a link, which is not followed").arg(path);
        else if (!isMissing())
            m_problem = QStringLiteral("cannot read %1: %2").arg(path, systemMessage(m_openError));
        return;
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        m_problem = QStringLiteral("%1 is not a regular file; it is left alone").arg(path);
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = status.st_size;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<QByteArray> RegularFile::readAll(qint64 maxBytes)
{
    // One byte more than the bound tells a file that grew past it since it was opened.
    const QByteArray bytes = m_size > maxBytes ? QByteArray() : readStart(maxBytes + 1);
    if (m_size > maxBytes || bytes.size() > maxBytes)
        m_problem = QStringLiteral("%1 is larger than %2 bytes").arg(m_path).arg(maxBytes);
    if (!m_problem.isEmpty())
        return std::nullopt;
    return bytes;
}

QByteArray RegularFile::readStart(qint64 count)
{
    QByteArray bytes;
    if (m_fd < 0)
        return bytes;
    // Read a MiB at a time, so that a file that grows without end while it is read (or says it is
    // larger than it is) costs no more memory than it gives, up to count bytes.
    constexpr qint64 kChunk = 1 << 20;
    while (bytes.size() < count) {
        const qint64 chunk = qMin(count - bytes.size(), kChunk);
        const qsizetype start = bytes.size();
        bytes.resize(start + chunk);
        const ssize_t got = ::read(m_fd, bytes.data() + start, size_t(chunk));
        if (got < 0 && errno == EINTR) {
            bytes.resize(start);
            continue;
        }
        bytes.resize(start + qMax<qsizetype>(got, 0));
        if (got < 0)
            m_problem = QStringLiteral("cannot read %1: %2").arg(m_path, systemMessage(errno));
        if (got <= 0)
            break;
    }
    return bytes;
}

bool RegularFile::replace(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                          QString *error)
{
    QTemporaryFile file(path + QLatin1StringView(kTemporaryMark) + QStringLiteral("XXXXXX"));
    if (!file.open())
        return fail(error, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    const bool written = file.setPermissions(permissions) && file.write(bytes) == bytes.size() && file.flush() &&
                         ::fsync(file.handle()) == 0;
    if (!written)
        return fail(error, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    // rename() replaces a link at path itself, never its target.
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(error, QStringLiteral("cannot write %1: %2").arg(path, systemMessage(errno)));
    file.setAutoRemove(false);
    return true;
}

bool RegularFile::isRegularOrMissing(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode);
}
