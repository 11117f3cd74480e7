// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FontFileSize.h"
#include "core/fonts/FontFiles.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// Installs font files for the user: copies them into the user's fonts folder, where fontconfig
// finds them, and never over a file that is there; and removes the fonts found there, never one
// from elsewhere (the system's).
//
// Threads: any; its calls only read its own members, and the font files' isFont(), which any
// thread may ask.
class FontInstaller
{
    Q_DECLARE_TR_FUNCTIONS(FontInstaller)

public:
    // The mark of the name a copy is written under until it is whole: a dot name, which fontconfig
    // passes over, so that neither it nor the program ever takes a half-written copy for a font.
    static constexpr char kPartialMark[] = ".typorama-install-";

    // fontFiles tells a font from other files; folder is the user's fonts folder.
    FontInstaller(const FontFiles &fontFiles, QString folder);

    const QString &folder() const { return m_folder; }

    // Reads the font file at path for install(): only a regular file is read (a pipe or a device is
    // refused without waiting on it), at most kMaxFontFileBytes of it; nothing, with the reason in
    // error, otherwise.
    static std::optional<QByteArray> read(const QString &path, QString *error);
    // Copies the font file at path into the folder (see installBytes()).
    std::optional<QString> install(const QString &path, QString *error) const;
    // Copies font, the bytes of a font file named name, into the folder, made if missing, under
    // that name without its leading dots or, where that is taken, the next free one
    // ("name (2).ttf"): the copy's path, or nothing with the reason in error. Only a font is
    // copied. The copy is written whole under a dot name first, flushed to the disk, and only then
    // given its name, never over a file there: a copy cut short by a crash or a kill never shows
    // as a font, and is cleared by a later install.
    std::optional<QString> installBytes(const QString &name, const QByteArray &font, QString *error) const;

    // The files of a family's fonts, reported by the face query, when every one lies in the folder;
    // none otherwise.
    QStringList removableFiles(const QList<FaceReport> &reports) const;
    // Moves files into the desktop's trash, trash (the user's, $XDG_DATA_HOME/Trash, unless
    // given), as the desktop's file managers do; false with the reason in error where the trash
    // cannot be made or used, or a file cannot be moved into it, and then the files are left where
    // they are (those before a file that fails to move are in the trash).
    static bool moveToTrash(const QStringList &files, QString *error, const QString &trash = {});

    // Whether path lies in folder or below it, links resolved.
    static bool isWithin(const QString &path, const QString &folder);
    static bool isWithinAny(const QString &path, const QStringList &folders);

private:
    std::optional<QString> copyIn(const QString &name, const QByteArray &font, QString *error) const;
    void removeLeftovers() const;

    const FontFiles &m_fontFiles;
    const QString m_folder;
};
