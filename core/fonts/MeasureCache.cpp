// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/MeasureCache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

namespace {

// The file: this magic, the entries written by QDataStream, and their SHA-256.
const QByteArray kMagic = QByteArrayLiteral("TPRMEAS1");
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
constexpr qsizetype kHashBytes = 32;
// Larger than the file of any real collection; a larger file is not read into memory.
constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;

QByteArray digest(QByteArrayView entries)
{
    return QCryptographicHash::hash(entries, QCryptographicHash::Sha256);
}

// Values a font's head, hhea and OS/2 tables can state, and an advance that thousands of glyphs of
// the widest kind reach.
bool plausible(const DesignMetrics &metrics)
{
    const auto designUnits = [](double value) { return std::isfinite(value) && std::abs(value) <= 65535; };
    return metrics.unitsPerEm >= 16 && metrics.unitsPerEm <= 16384 && designUnits(metrics.ascent) &&
           designUnits(metrics.descent) && metrics.advance >= 0 && metrics.advance <= (qint64(1) << 40);
}

} // namespace

namespace MeasureCache {

QString defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/typorama/face-measures");
}

MeasureEntries read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return {};
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith(kMagic) || bytes.size() < kMagic.size() + kHashBytes)
        return {};
    const QByteArrayView entries =
        QByteArrayView(bytes).sliced(kMagic.size(), bytes.size() - kMagic.size() - kHashBytes);
    if (digest(entries) != QByteArrayView(bytes).last(kHashBytes))
        return {};
    QDataStream in(entries.toByteArray());
    in.setVersion(kStreamVersion);
    quint32 count = 0;
    in >> count;
    MeasureEntries read;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        MeasureKey key;
        bool usable = false;
        DesignMetrics metrics;
        in >> key.path >> key.index >> key.size >> key.modified >> key.text >> usable;
        if (usable) {
            in >> metrics.unitsPerEm >> metrics.ascent >> metrics.descent >> metrics.advance;
            if (!plausible(metrics))
                return {};
        }
        read.insert(key, usable ? std::optional(metrics) : std::nullopt);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd() || read.size() != qsizetype(count))
        return {};
    return read;
}

bool write(const QString &path, const MeasureEntries &entries)
{
    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        out << quint32(entries.size());
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
            const MeasureKey &key = entry.key();
            out << key.path << key.index << key.size << key.modified << key.text << entry->has_value();
            if (const std::optional<DesignMetrics> &metrics = *entry)
                out << metrics->unitsPerEm << metrics->ascent << metrics->descent << metrics->advance;
        }
    }
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(kMagic);
    file.write(written);
    file.write(digest(written));
    return file.commit();
}

} // namespace MeasureCache
