// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/FontInstaller.h"

#include "core/system/FreeFileName.h"
#include "core/system/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The largest font file taken: the largest fonts in use (collections of CJK faces) are tens of
// megabytes.
constexpr qint64 kMaxFontBytes = qint64(512) << 20;

QString systemError(int number = errno)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

// Closes a file descriptor at the end of its scope.
struct FileDescriptor {
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    const int fd;
};

// The whole of a regular file, read through one descriptor, so that what is checked is what is
// read. Opening does not wait on a pipe; a pipe or a device is then refused.
std::optional<QByteArray> readRegularFile(const QString &path, QString *error)
{
    const QString name = QFileInfo(path).fileName();
    RegularFile file(path, RegularFile::Links::Follow);
    if (file.openError() != 0) {
        *error = QStringLiteral("%1 could not be read: %2.").arg(name, systemError(file.openError()));
        return std::nullopt;
    }
    std::optional<QByteArray> font = file.isOpen() ? file.readAll(kMaxFontBytes) : std::nullopt;
    if (!font)
        *error = QStringLiteral("%1 is not a font file.").arg(name);
    return font;
}

bool writeAll(int fd, const QByteArray &data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

FontInstaller::FontInstaller(const FontFiles &fontFiles, QString folder)
    : m_fontFiles(fontFiles), m_folder(std::move(folder))
{
}

std::optional<QString> FontInstaller::install(const QString &path, QString *error) const
{
    const std::optional<QByteArray> font = readRegularFile(path, error);
    if (!font)
        return std::nullopt;
    const QString name = QFileInfo(path).fileName();
    if (!m_fontFiles.isFont(*font)) {
        *error = QStringLiteral("%1 is not a font file.").arg(name);
        return std::nullopt;
    }
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder)) {
        *error = QStringLiteral("The fonts folder %1 could not be made.").arg(m_folder);
        return std::nullopt;
    }
    return copyIn(name, *font, error);
}

// The copy is made under a name that nothing takes: the name is claimed by creating the file,
// which fails where any file or link has it; a link there is never followed.
std::optional<QString> FontInstaller::copyIn(const QString &name, const QByteArray &font, QString *error) const
{
    const QFileInfo named(name);
    const QString base = named.suffix().isEmpty() ? name : named.completeBaseName();
    QString target;
    const FileDescriptor copy(FreeFileName::createFirstFree(m_folder, base, named.suffix(), &target, 0644));
    if (copy.fd < 0 && errno == EEXIST) {
        *error = QStringLiteral("%1 could not be copied into %2: too many files have its name.").arg(name, m_folder);
        return std::nullopt;
    }
    if (copy.fd >= 0 && writeAll(copy.fd, font))
        return target;
    *error = QStringLiteral("%1 could not be copied into %2: %3.").arg(name, m_folder, systemError());
    if (copy.fd >= 0)
        ::unlink(QFile::encodeName(target).constData());
    return std::nullopt;
}

QStringList FontInstaller::removableFiles(const QList<FaceReport> &reports) const
{
    QStringList files;
    for (const FaceReport &report : reports) {
        if (!isWithin(report.file, m_folder))
            return {};
        if (!files.contains(report.file))
            files.append(report.file);
    }
    return files;
}

bool FontInstaller::moveToTrash(const QStringList &files, QString *error)
{
    for (const QString &file : files) {
        QFile font(file);
        if (!font.moveToTrash()) {
            *error = QStringLiteral("%1 could not be moved to the trash: %2.").arg(file, font.errorString());
            return false;
        }
    }
    return true;
}

bool FontInstaller::isWithin(const QString &path, const QString &folder)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    const QString within = QFileInfo(folder).canonicalFilePath();
    return !file.isEmpty() && !within.isEmpty() && file.startsWith(within + u'/');
}

bool FontInstaller::isWithinAny(const QString &path, const QStringList &folders)
{
    return std::any_of(folders.begin(), folders.end(), [&](const QString &folder) { return isWithin(path, folder); });
}
