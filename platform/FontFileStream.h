// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <sys/types.h>

typedef struct FT_LibraryRec_ *FT_Library;
typedef struct FT_FaceRec_ *FT_Face;
typedef int FT_Error;

// What tells one font file from another at the same path: a file rewritten in place changes its
// size or modification time, a file put in another's place its inode.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    qint64 modified = 0; // in nanoseconds
    bool operator==(const FileStamp &) const = default;

    // The stamp of the file at path now; size -1 where there is none or no regular file.
    static FileStamp of(const QString &path);
};

// Opens face index of the font file at path with FreeType, reading it through pread() rather than
// a mapping: a file cut short or rewritten while the face is open gives FreeType a read error,
// where a mapping would kill the program with SIGBUS or show it other bytes under its parsed
// tables. Only a regular file is opened, and opening never waits on a pipe. stamp, where given,
// gets the stamp of the file opened. Any thread, with its own library.
FT_Error openFontFile(FT_Library library, const QString &path, long index, FT_Face *face, FileStamp *stamp = nullptr);
