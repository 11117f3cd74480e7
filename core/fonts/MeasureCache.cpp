// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/MeasureCache.h"

#include "core/system/RegularFile.h"
#include "core/system/ReportOnce.h"
#include "core/system/UserFolders.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>

#include <cmath>
#include <sys/stat.h>

namespace {

// The file: this magic, the entries written by QDataStream, and their BLAKE2b digest, which finds
// damage as SHA-256 would in a quarter of the time (at 20,000 faces, 7 ms rather than 30 ms as the
// program starts). A file of an earlier form, with a SHA-256 digest or whose faces were known by
// fewer of their files' properties, reads as empty.
const QByteArray kMagic = QByteArrayLiteral("TPRMEAS5");
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
constexpr qsizetype kHashBytes = 32;
// Larger than the file of any real collection; a larger file is not read into memory.
constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;
// Longer than any sample the program takes.
constexpr qsizetype kMaxSampleLength = 64;
// A write takes a fraction of a second: a lock older than this was left by a killed writer, and
// one held longer than the wait is another program's write of its own measures.
constexpr int kStaleLockMs = 30 * 1000;
constexpr int kLockWaitMs = 2000;

QByteArray digest(QByteArrayView entries)
{
    return QCryptographicHash::hash(entries, QCryptographicHash::Blake2b_256);
}

// Values a font's head, hhea and OS/2 tables can state (an ascent or a descent is a signed or an
// unsigned 16-bit number of design units, and so is a glyph's advance), and runs that cover the
// shown text exactly, each piece of it once in whatever order they are drawn: anything else no
// face gave, and the file was made by someone else.
bool plausible(const DesignMetrics &metrics, const QString &text)
{
    const qsizetype shown = metrics.shown(text).size();
    const auto extent = [](double value) { return std::isfinite(value) && value >= -32768 && value <= 65535; };
    const auto advance = [](qint64 value, qsizetype characters) { return value >= 0 && value <= 65535 * characters; };
    QList<std::pair<qsizetype, qsizetype>> pieces;
    for (const TextRun &run : metrics.runs) {
        if (run.length <= 0 || run.start < 0 || !advance(run.advance, run.length))
            return false;
        pieces.append({run.start, run.length});
    }
    std::ranges::sort(pieces);
    qsizetype covered = 0;
    for (const auto &[start, length] : pieces) {
        if (start != covered)
            return false;
        covered += length;
    }
    return metrics.unitsPerEm >= 16 && metrics.unitsPerEm <= 16384 && extent(metrics.ascent) &&
           extent(metrics.descent) && advance(metrics.advance, shown) && metrics.sample.size() <= kMaxSampleLength &&
           (metrics.runs.isEmpty() || covered == shown);
}

// The cache's own folder, made when missing: a link put in its place is not written through.
bool isOwnFolder(const QString &folder)
{
    QDir().mkpath(folder);
    struct stat status = {};
    if (::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode))
        return true;
    reportOnce(QStringLiteral("%1 is a link or no folder; the faces' measures are not kept there").arg(folder));
    return false;
}

void writeRuns(QDataStream &out, const QList<TextRun> &runs)
{
    out << quint32(runs.size());
    for (const TextRun &run : runs)
        out << run.length << run.inFace << run.advance << run.start;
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
        in >> run.length >> run.inFace >> run.advance >> run.start;
    return in.status() == QDataStream::Ok;
}

} // namespace

namespace MeasureCache {

QString defaultPath()
{
    const QString cache = UserFolders::cache();
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/typorama/face-measures");
}

MeasureKey keyFor(const QString &path, int index, const QString &text)
{
    MeasureKey key{path, index, 0, 0, 0, 0, text};
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        constexpr qint64 kNanoseconds = 1000000000;
        key.size = status.st_size;
        key.modified = status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec;
        key.changed = status.st_ctim.tv_sec * kNanoseconds + status.st_ctim.tv_nsec;
        key.inode = status.st_ino;
    }
    return key;
}

MeasureEntries read(const QString &path)
{
    if (path.isEmpty()) {
        reportOnce(QStringLiteral("there is no home folder: the faces' measures are not kept between runs"));
        return {};
    }
    RegularFile file(path, RegularFile::Links::Refuse);
    const std::optional<QByteArray> contents = file.readAll(kMaxFileBytes);
    if (!contents) {
        if (!file.isMissing())
            reportOnce(file.problem() + QStringLiteral("; the faces are measured afresh"));
        return {};
    }
    const QByteArray &bytes = *contents;
    if (!bytes.startsWith(kMagic) || bytes.size() < kMagic.size() + kHashBytes)
        return {};
    const QByteArrayView body = QByteArrayView(bytes).sliced(kMagic.size(), bytes.size() - kMagic.size() - kHashBytes);
    if (digest(body) != QByteArrayView(bytes).last(kHashBytes))
        return {};
    QDataStream in(body.toByteArray());
    in.setVersion(kStreamVersion);
    quint32 count = 0;
    in >> count;
    MeasureEntries entries;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        MeasureKey key;
        bool usable = false;
        DesignMetrics metrics;
        in >> key.path >> key.index >> key.size >> key.modified >> key.changed >> key.inode >> key.text >> usable;
        if (usable) {
            in >> metrics.unitsPerEm >> metrics.ascent >> metrics.descent >> metrics.advance;
            if (!readRuns(in, key.text.size() + 1 + kMaxSampleLength, metrics.runs))
                return {};
            in >> metrics.sample;
            if (!plausible(metrics, key.text))
                return {};
        }
        entries.insert(key, usable ? std::optional(metrics) : std::nullopt);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd() || entries.size() != qsizetype(count))
        return {};
    return entries;
}

// The entries given, and those of the file that another program wrote: programs of other settings
// share the cache, and each lists fonts the other does not. A face the entries hold takes their
// measures; another's face keeps its own while its file is as it was measured, and goes with it.
static MeasureEntries withOthers(const MeasureEntries &entries, const MeasureEntries &written)
{
    // A face and the text measured, whatever its file's state.
    const auto face = [](const MeasureKey &key) { return MeasureKey{key.path, key.index, 0, 0, 0, 0, key.text}; };
    QSet<MeasureKey> given;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        given.insert(face(entry.key()));
    MeasureEntries kept = entries;
    for (auto entry = written.cbegin(); entry != written.cend(); ++entry) {
        const MeasureKey &key = entry.key();
        if (!given.contains(face(key)) && keyFor(key.path, key.index, key.text) == key)
            kept.insert(key, *entry);
    }
    return kept;
}

bool write(const QString &path, const MeasureEntries &entries)
{
    if (path.isEmpty() || !isOwnFolder(QFileInfo(path).path()))
        return false;
    const QString lockPath = path + QStringLiteral(".lock");
    if (!RegularFile::isRegularOrMissing(lockPath))
        return false; // QLockFile would read a pipe there, and wait on it
    QLockFile lock(lockPath);
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockWaitMs))
        return false; // another program writes it now, with the measures of its own faces
    const MeasureEntries kept = withOthers(entries, read(path));
    QByteArray written;
    {
        QDataStream out(&written, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        out << quint32(kept.size());
        for (auto entry = kept.cbegin(); entry != kept.cend(); ++entry) {
            const MeasureKey &key = entry.key();
            out << key.path << key.index << key.size << key.modified << key.changed << key.inode << key.text
                << entry->has_value();
            if (const std::optional<DesignMetrics> &metrics = *entry) {
                out << metrics->unitsPerEm << metrics->ascent << metrics->descent << metrics->advance;
                writeRuns(out, metrics->runs);
                out << metrics->sample;
            }
        }
    }
    return RegularFile::replace(path, kMagic + written + digest(written), QFile::ReadOwner | QFile::WriteOwner,
                                nullptr);
}

} // namespace MeasureCache
