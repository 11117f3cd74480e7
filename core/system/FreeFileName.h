// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Names for new files that never take the name of a file already there.
namespace FreeFileName {

// The n-th choice, from 1, of a path for a new file named base with suffix in folder, for when the
// ones before are taken: folder/base.suffix, then folder/base (2).suffix, folder/base (3).suffix
// and on (without a suffix, no dot). A slash in base becomes a dash and a control character a
// visible sign; a base too long for the folder's file system is cut, on a character boundary, to
// end in "…".
QString candidate(const QString &folder, const QString &base, const QString &suffix, int n);

// The first choice that nothing takes now: no file, and no link, not even one that leads nowhere.
QString firstFree(const QString &folder, const QString &base, const QString &suffix);

// Makes the first choice that nothing takes a new, empty file, open for writing, and gives its
// path. The name is claimed by creating the file, which fails where anything has it, so that a
// link there is never followed and two programs never write one file; it has the mode given, less
// the umask. -1 with errno on failure: EEXIST when the first kMaxCandidates choices are all taken.
int createFirstFree(const QString &folder, const QString &base, const QString &suffix, QString *path, int mode = 0666);

// How many choices are tried before the folder counts as full of the name.
constexpr int kMaxCandidates = 10000;

} // namespace FreeFileName
