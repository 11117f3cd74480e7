// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Names for new files that never take the name of a file already there.
namespace FreeFileName {

// The n-th choice, from 1, of a path for a new file named base with suffix in folder, for when the
// ones before are taken: folder/base.suffix, then folder/base (2).suffix, folder/base (3).suffix
// and on (without a suffix, no dot). A slash in base becomes a dash.
QString candidate(const QString &folder, const QString &base, const QString &suffix, int n);

// The first choice that no file takes now.
QString firstFree(const QString &folder, const QString &base, const QString &suffix);

} // namespace FreeFileName
