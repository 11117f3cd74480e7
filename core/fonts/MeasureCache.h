// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FontFiles.h"

#include <QHash>
#include <QString>

#include <optional>

// A font file as it was when one of its faces was measured, and the text measured. A file put in
// another's place, even with its size and time, has another inode or a later change time.
struct MeasureKey {
    QString path;
    int index = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;  // its status's last change, nanoseconds since the epoch
    quint64 inode = 0;
    QString text;
    bool operator==(const MeasureKey &) const = default;
};

inline size_t qHash(const MeasureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.path, key.index, key.size, key.modified, key.changed, key.inode, key.text);
}

// What each measured face gave: its design metrics, or nothing for a face without a usable file.
using MeasureEntries = QHash<MeasureKey, std::optional<DesignMetrics>>;

// The faces' measures kept between runs, so that thousands of font files need not be read again
// at each start. The file is only ever a copy: a missing, damaged or foreign one reads as empty.
namespace MeasureCache {

// $XDG_CACHE_HOME/typorama/face-measures, under the same home folder as the settings; empty
// without one, and then nothing is kept.
QString defaultPath();
// The key of the face at index in the font file at path, as the file is now, for text.
MeasureKey keyFor(const QString &path, int index, const QString &text);
// A cache that is no regular file, a link, or one larger than any real collection gives is not
// read, and that is said once.
MeasureEntries read(const QString &path);
// Replaces the file, never writing through a link at it or at its folder, under a lock: the
// entries that another program wrote (another settings folder shares the cache) stay beside these
// while their files are as they were measured.
bool write(const QString &path, const MeasureEntries &entries);

} // namespace MeasureCache
