// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FontFiles.h"

#include <QHash>
#include <QString>

#include <optional>

// A font file as it was when one of its faces was measured, and the text measured.
struct MeasureKey {
    QString path;
    int index = 0;
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since the epoch
    QString text;
    bool operator==(const MeasureKey &) const = default;
};

inline size_t qHash(const MeasureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.path, key.index, key.size, key.modified, key.text);
}

// What each measured face gave: its design metrics, or nothing for a face without a usable file.
using MeasureEntries = QHash<MeasureKey, std::optional<DesignMetrics>>;

// The faces' measures kept between runs, so that thousands of font files need not be read again
// at each start. The file is only ever a copy: a missing, damaged or foreign one reads as empty.
namespace MeasureCache {

// $XDG_CACHE_HOME/typorama/face-measures
QString defaultPath();
MeasureEntries read(const QString &path);
bool write(const QString &path, const MeasureEntries &entries);

} // namespace MeasureCache
