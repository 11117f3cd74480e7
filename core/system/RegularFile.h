// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <cerrno>
#include <optional>

// A file of the user's that the program reads or replaces, taken as if someone else had put it
// there: only a regular file is read, opening it never waits (a pipe or a device is refused, not
// opened for good), a link is followed only where the caller allows one, and no more is read than
// the caller's bound, however much the file grows while it is read.
//
// Any thread may use its own RegularFile.
class RegularFile
{
public:
    enum class Links { Follow, Refuse };

    // Opens the file at path for reading; whether it could be opened, and why not, tell the rest.
    RegularFile(const QString &path, Links links);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Nothing at all is at the path (or a dangling link, where links are followed).
    bool isMissing() const { return m_openError == ENOENT; }
    // Why the system could not open the file, as an errno value (ELOOP for a link that is not
    // followed), or 0: it opened, or it was refused as no regular file.
    int openError() const { return m_openError; }
    // Why the file is not open, naming its path: empty when it is open or missing.
    QString problem() const { return m_problem; }
    // Its size when it was opened.
    qint64 size() const { return m_size; }

    // The whole file, or nothing with problem() telling why (a read error, or more than maxBytes).
    std::optional<QByteArray> readAll(qint64 maxBytes);
    // At most count bytes from its start.
    QByteArray readStart(qint64 count);

    // Writes bytes to a new file beside path and renames it over path, after flushing it to the
    // disk: a crash leaves the old file or the new one, and a link at path is replaced, its target
    // never written through. The new file is named after path with kTemporaryMark and six
    // characters, so that one a killed writer left can be known for the program's own.
    static bool replace(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                        QString *error);
    static constexpr char kTemporaryMark[] = ".typorama-new-";

    // Whether nothing is at path, or a regular file (not a link to one).
    static bool isRegularOrMissing(const QString &path);

private:
    int m_fd = -1;
    int m_openError = 0;
    qint64 m_size = 0;
    QString m_path;
    QString m_problem;
};
