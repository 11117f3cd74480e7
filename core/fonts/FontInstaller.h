// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FontFiles.h"

#include <QString>
#include <QStringList>

#include <optional>

// Installs font files for the user: copies them into the user's fonts folder, where fontconfig
// finds them, and never over a file that is there; and removes the fonts found there, never one
// from elsewhere (the system's).
class FontInstaller
{
public:
    // fontFiles tells a font from other files; folder is the user's fonts folder.
    FontInstaller(const FontFiles &fontFiles, QString folder);

    const QString &folder() const { return m_folder; }

    // Copies the font file at path into the folder, made if missing, under the file's own name or,
    // where that is taken, the next free one ("name (2).ttf"): the copy's path, or nothing with the
    // reason in error. Only a regular file is read (a pipe or a device is refused without waiting
    // on it), and only a font is copied.
    std::optional<QString> install(const QString &path, QString *error) const;

    // The files of a family's fonts, reported by the face query, when every one lies in the folder;
    // none otherwise.
    QStringList removableFiles(const QList<FaceReport> &reports) const;
    // Moves files into the desktop's trash; false, with the reason in error, at the first one that
    // cannot be moved.
    static bool moveToTrash(const QStringList &files, QString *error);

    // Whether path lies in folder or below it, links resolved.
    static bool isWithin(const QString &path, const QString &folder);
    static bool isWithinAny(const QString &path, const QStringList &folders);

private:
    std::optional<QString> copyIn(const QString &name, const QByteArray &font, QString *error) const;

    const FontFiles &m_fontFiles;
    const QString m_folder;
};
