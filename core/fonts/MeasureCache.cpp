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

// The file: this magic, the entries written by QDataStream, and their SHA-256. A file of an earlier
// form, whose faces were measured without their runs and samples, reads as empty.
const QByteArray kMagic = QByteArrayLiteral("TPRMEAS2");
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
constexpr qsizetype kHashBytes = 32;
// Larger than the file of any real collection; a larger file is not read into memory.
constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;
// Longer than any sample the program takes.
constexpr qsizetype kMaxSampleLength = 64;

QByteArray digest(QByteArrayView entries)
{
    return QCryptographicHash::hash(entries, QCryptographicHash::Sha256);
}

// Values a font's head, hhea and OS/2 tables can state, an advance that thousands of glyphs of the
// widest kind reach, and runs that cover the shown text exactly.
bool plausible(const DesignMetrics &metrics, const QString &text)
{
    const auto designUnits = [](double value) { return std::isfinite(value) && std::abs(value) <= 65535; };
    const auto advance = [](qint64 value) { return value >= 0 && value <= (qint64(1) << 40); };
    qint64 covered = 0;
    for (const TextRun &run : metrics.runs) {
        if (run.length <= 0 || !advance(run.advance))
            return false;
        covered += run.length;
    }
    return metrics.unitsPerEm >= 16 && metrics.unitsPerEm <= 16384 && designUnits(metrics.ascent) &&
           designUnits(metrics.descent) && advance(metrics.advance) && metrics.sample.size() <= kMaxSampleLength &&
           (metrics.runs.isEmpty() || covered == metrics.shown(text).size());
}

void writeRuns(QDataStream &out, const QList<TextRun> &runs)
{
    out << quint32(runs.size());
    for (const TextRun &run : runs)
        out << run.length << run.inFace << run.advance;
}

// Reads no more runs than a text of at most maxLength characters can have, so that a damaged count
// cannot make it ask for more memory than the file holds.
bool readRuns(QDataStream &in, qsizetype maxLength, QList<TextRun> &runs)
{
    quint32 count = 0;
    in >> count;
    if (count > maxLength)
        return false;
    runs.resize(count);
    for (TextRun &run : runs)
        in >> run.length >> run.inFace >> run.advance;
    return in.status() == QDataStream::Ok;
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
            if (!readRuns(in, key.text.size() + 1 + kMaxSampleLength, metrics.runs))
                return {};
            in >> metrics.sample;
            if (!plausible(metrics, key.text))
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
            if (const std::optional<DesignMetrics> &metrics = *entry) {
                out << metrics->unitsPerEm << metrics->ascent << metrics->descent << metrics->advance;
                writeRuns(out, metrics->runs);
                out << metrics->sample;
            }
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
