// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/FontInstaller.h"

#include "core/system/FreeFileName.h"
#include "core/system/RegularFile.h"
#include "core/system/UserFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy still being written has its time of change renewed at every write; one left unchanged
// this long was left by a killed install.
constexpr qint64 kStalePartialMs = 60 * 1000;

QString systemError(int number = errno)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Closes a file descriptor at the end of its scope.
struct FileDescriptor {
    explicit FileDescriptor(int opened) : fd(opened) {}
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    const int fd;
};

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

// Gives the file at from the name to, where nothing has that name: false with errno (EEXIST where
// something has it). A file system that cannot rename without replacing gets a link and an unlink.
bool renameNoReplace(const QString &from, const QString &to)
{
    if (::renameat2(AT_FDCWD, encoded(from).constData(), AT_FDCWD, encoded(to).constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (::link(encoded(from).constData(), encoded(to).constData()) != 0)
        return false;
    ::unlink(encoded(from).constData());
    return true;
}

// The name a copy of the file called name is given: fontconfig passes over dot names, so a font
// installed under one would never show.
QString shownName(const QString &name)
{
    qsizetype dots = 0;
    while (dots < name.size() && name.at(dots) == u'.')
        ++dots;
    return dots == name.size() ? QStringLiteral("font") : name.mid(dots);
}

// A folder of the trash, made where it is missing; false, with why, where something else has its
// name or it cannot be made.
bool trashFolder(const QString &path, QString *why)
{
    struct stat info;
    if (::stat(encoded(path).constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode) && ::access(encoded(path).constData(), W_OK | X_OK) == 0)
            return true;
        *why = S_ISDIR(info.st_mode) ? FontInstaller::tr("%1 cannot be written to").arg(path)
                                     : FontInstaller::tr("%1 is not a folder").arg(path);
        return false;
    }
    if (errno == ENOENT && ::mkdir(encoded(path).constData(), 0700) == 0)
        return true;
    *why = FontInstaller::tr("%1 cannot be made: %2").arg(path, systemError());
    return false;
}

// The trash's folders for the files and for what is known of them, made where missing, when every
// file can be moved there: moving is renaming, within one file system. Where the trash cannot be
// used, why, and no file is moved.
QString trashProblem(const QString &trash, const QStringList &files)
{
    QString why;
    if (trash.isEmpty())
        return FontInstaller::tr("there is no home folder to hold the trash");
    if (!trashFolder(trash, &why) || !trashFolder(trash + QStringLiteral("/files"), &why) ||
        !trashFolder(trash + QStringLiteral("/info"), &why))
        return why;
    struct stat folder;
    if (::stat(encoded(trash + QStringLiteral("/files")).constData(), &folder) != 0)
        return FontInstaller::tr("%1 cannot be read: %2").arg(trash, systemError());
    for (const QString &file : files) {
        struct stat info;
        if (::lstat(encoded(file).constData(), &info) != 0)
            return FontInstaller::tr("%1 cannot be read: %2").arg(file, systemError());
        if (info.st_dev != folder.st_dev)
            return FontInstaller::tr("%1 lies on another file system than the trash %2").arg(file, trash);
    }
    return {};
}

// Moves one file into the trash, with the trash's record of where it came from, under a name
// that neither the trash's files nor its records have.
bool trashOne(const QString &trash, const QString &file, QString *why)
{
    const QFileInfo named(file);
    const QString base = named.suffix().isEmpty() ? named.fileName() : named.completeBaseName();
    const QByteArray record = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(named.absoluteFilePath(), "/") +
                              "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toUtf8() +
                              '\n';
    for (int n = 1; n <= FreeFileName::kMaxCandidates; ++n) {
        const QString target = FreeFileName::candidate(trash + QStringLiteral("/files"), base, named.suffix(), n);
        const QString info =
            trash + QStringLiteral("/info/") + QFileInfo(target).fileName() + QStringLiteral(".trashinfo");
        const FileDescriptor recorded(
            ::open(encoded(info).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (recorded.fd < 0 && errno == EEXIST)
            continue;
        if (recorded.fd < 0 || !writeAll(recorded.fd, record)) {
            *why = systemError();
            ::unlink(encoded(info).constData());
            return false;
        }
        if (renameNoReplace(file, target))
            return true;
        const int failure = errno;
        ::unlink(encoded(info).constData());
        if (failure != EEXIST) {
            *why = systemError(failure);
            return false;
        }
    }
    *why = systemError(EEXIST);
    return false;
}

} // namespace

FontInstaller::FontInstaller(const FontFiles &fontFiles, QString folder)
    : m_fontFiles(fontFiles), m_folder(std::move(folder))
{
}

// The whole of a regular file, read through one descriptor, so that what is checked is what is
// read. Opening does not wait on a pipe; a pipe or a device is then refused.
std::optional<QByteArray> FontInstaller::read(const QString &path, QString *error)
{
    const QString name = QFileInfo(path).fileName();
    RegularFile file(path, RegularFile::Links::Follow);
    if (file.openError() != 0) {
        *error = FontInstaller::tr("%1 could not be read: %2.").arg(name, systemError(file.openError()));
        return std::nullopt;
    }
    std::optional<QByteArray> font = file.isOpen() ? file.readAll(kMaxFontFileBytes) : std::nullopt;
    if (!font)
        *error = FontInstaller::tr("%1 is not a font file.").arg(name);
    return font;
}

std::optional<QString> FontInstaller::install(const QString &path, QString *error) const
{
    const std::optional<QByteArray> font = read(path, error);
    return font ? installBytes(QFileInfo(path).fileName(), *font, error) : std::nullopt;
}

std::optional<QString> FontInstaller::installBytes(const QString &name, const QByteArray &font, QString *error) const
{
    if (!m_fontFiles.isFont(font)) {
        *error = FontInstaller::tr("%1 is not a font file.").arg(name);
        return std::nullopt;
    }
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder)) {
        *error = FontInstaller::tr("The fonts folder %1 could not be made.").arg(m_folder);
        return std::nullopt;
    }
    removeLeftovers();
    return copyIn(name, font, error);
}

// The copy is written under a dot name of its own, then renamed to a name that nothing takes: a
// rename that would replace a file or a link there fails, and the next name is tried.
std::optional<QString> FontInstaller::copyIn(const QString &name, const QByteArray &font, QString *error) const
{
    const auto failed = [&](const QString &partial, int number) {
        *error = FontInstaller::tr("%1 could not be copied into %2: %3.").arg(name, m_folder, systemError(number));
        if (!partial.isEmpty())
            ::unlink(encoded(partial).constData());
        return std::nullopt;
    };
    QByteArray partial = encoded(m_folder + u'/' + QLatin1StringView(kPartialMark) + QStringLiteral("XXXXXX"));
    const FileDescriptor copy(::mkostemp(partial.data(), O_CLOEXEC));
    if (copy.fd < 0)
        return failed({}, errno);
    const QString partialPath = QFile::decodeName(partial);
    if (::fchmod(copy.fd, 0644) != 0 || !writeAll(copy.fd, font) || ::fsync(copy.fd) != 0)
        return failed(partialPath, errno);
    const QFileInfo named(shownName(name));
    const QString base = named.suffix().isEmpty() ? named.fileName() : named.completeBaseName();
    for (int n = 1; n <= FreeFileName::kMaxCandidates; ++n) {
        const QString target = FreeFileName::candidate(m_folder, base, named.suffix(), n);
        if (renameNoReplace(partialPath, target)) {
            const FileDescriptor folder(::open(encoded(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (folder.fd >= 0)
                ::fsync(folder.fd); // the new name on the disk too
            return target;
        }
        if (errno != EEXIST)
            return failed(partialPath, errno);
    }
    ::unlink(encoded(partialPath).constData());
    *error = FontInstaller::tr("%1 could not be copied into %2: too many files have its name.").arg(name, m_folder);
    return std::nullopt;
}

// The copies that killed installs left under their dot names.
void FontInstaller::removeLeftovers() const
{
    const QRegularExpression leftover(
        QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(QLatin1StringView(kPartialMark))));
    const QDateTime stale = QDateTime::currentDateTimeUtc().addMSecs(-kStalePartialMs);
    const QFileInfoList candidates = QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &candidate : candidates) {
        if (leftover.match(candidate.fileName()).hasMatch() && !candidate.isSymLink() &&
            candidate.lastModified() < stale)
            ::unlink(encoded(candidate.filePath()).constData());
    }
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

bool FontInstaller::moveToTrash(const QStringList &files, QString *error, const QString &trash)
{
    const QString folder =
        trash.isEmpty() && !UserFolders::data().isEmpty() ? UserFolders::data() + QStringLiteral("/Trash") : trash;
    if (const QString problem = trashProblem(folder, files); !problem.isEmpty()) {
        *error = FontInstaller::tr("Nothing was moved to the trash: %1.").arg(problem);
        return false;
    }
    for (const QString &file : files) {
        QString why;
        if (!trashOne(folder, file, &why)) {
            *error = FontInstaller::tr("%1 could not be moved to the trash: %2.").arg(file, why);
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
