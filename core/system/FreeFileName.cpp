// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/FreeFileName.h"

#include "core/text/VisibleText.h"

#include <QFile>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The longest file name of the common Linux file systems, for a folder that does not tell its own.
constexpr long kNameMax = 255;
const QString kEllipsis = QStringLiteral("\u2026");

// The longest file name, in bytes, that the folder's file system takes.
qsizetype nameLimit(const QString &folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? limit : kNameMax;
}

qsizetype utf8Size(QStringView text)
{
    return text.toUtf8().size();
}

// The text, or as many of its first characters as leave room for "…" within bytes in UTF-8,
// followed by it. A character is what a reader sees as one: a letter keeps its accents.
QString cutTo(const QString &text, qsizetype bytes)
{
    if (utf8Size(text) <= bytes)
        return text;
    const qsizetype room = bytes - utf8Size(kEllipsis);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qsizetype keptBytes = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        keptBytes += utf8Size(QStringView(text).sliced(kept, end - kept));
        if (keptBytes > room)
            break;
        kept = end;
    }
    return text.left(kept) + kEllipsis;
}

// Whether anything has the name: a link counts as itself, wherever it leads.
bool taken(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

namespace FreeFileName {

QString candidate(const QString &folder, const QString &base, const QString &suffix, int n)
{
    QString name = visibleText(base);
    name.replace(u'/', u'-');
    QString ending = n > 1 ? QStringLiteral(" (%1)").arg(n) : QString();
    if (!suffix.isEmpty())
        ending += u'.' + suffix;
    return folder + u'/' + cutTo(name, nameLimit(folder) - utf8Size(ending)) + ending;
}

QString firstFree(const QString &folder, const QString &base, const QString &suffix)
{
    int n = 1;
    while (taken(candidate(folder, base, suffix, n)))
        ++n;
    return candidate(folder, base, suffix, n);
}

int createFirstFree(const QString &folder, const QString &base, const QString &suffix, QString *path, int mode)
{
    for (int n = 1; n <= kMaxCandidates; ++n) {
        *path = candidate(folder, base, suffix, n);
        const int fd =
            ::open(QFile::encodeName(*path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace FreeFileName
