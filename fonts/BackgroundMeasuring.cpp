// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/BackgroundMeasuring.h"

#include "core/fonts/MeasureCache.h"
#include "core/text/VisibleText.h"

#include <algorithm>
#include <sys/resource.h>
#include <vector>

namespace {

// Measures go to the GUI thread in batches, each a moment of its event loop.
constexpr qsizetype kBatch = 500;

// The measuring gives way to the program's window and to other programs, but is not starved by
// them: at the idle priority, under a busy machine's load it got a few percent of a processor, and
// the rows and QuickView drew estimates for many seconds. Nice 10 weighs a tenth of a normal thread.
// It is taken above the niceness the program runs at, as far as the lowest goes: set as such, it put
// the measuring before the window of a program started with nice 19.
constexpr int kGiveWay = 10;
constexpr int kLowest = 19;

// The most threads that look at the cached faces' files at once.
constexpr size_t kLookers = 4;

// On Linux a niceness belongs to a thread: who 0 is the calling thread alone.
void runAtLowPriority()
{
    setpriority(PRIO_PROCESS, 0, std::min(getpriority(PRIO_PROCESS, 0) + kGiveWay, kLowest));
}

} // namespace

// The cache file is read, and its entries' files looked at, at once: while the catalogue that the
// first run waits for is built, rather than after it (at 20,000 fonts, as the program starts, about
// 50 ms and 35 ms).
BackgroundMeasuring::BackgroundMeasuring(const FontFiles &fontFiles, QString cachePath, QObject *parent)
    : QObject(parent), m_fontFiles(fontFiles), m_cachePath(std::move(cachePath)),
      m_cached(std::async(std::launch::async, [path = m_cachePath] {
          runAtLowPriority();
          return readChecked(path);
      }))
{
    connect(&m_wakeUp, &WakeUp::woken, this, &BackgroundMeasuring::takeDeliveries);
}

BackgroundMeasuring::~BackgroundMeasuring()
{
    stop();
}

// Without an eventfd (the process is out of file descriptors) nothing is measured here: the faces
// are measured as they are drawn.
void BackgroundMeasuring::start(const QStringList &faces, const QHash<QString, FontFile> &files, bool whole)
{
    stop();
    if (!m_wakeUp.isValid()) {
        emit finished();
        return;
    }
    m_thread =
        std::jthread([this, faces, files, whole, cached = std::move(m_cached)](const std::stop_token &stop) mutable {
            runAtLowPriority();
            measure(stop, faces, files, whole,
                    cached.valid() ? cached.get() : CheckedCache{MeasureCache::read(m_cachePath), {}});
            m_fontFiles.release(); // once the run's own data is freed too
        });
}

void BackgroundMeasuring::stop()
{
    ++m_stops;
    if (!m_thread.joinable())
        return;
    m_thread.request_stop();
    m_thread.join();
    const std::lock_guard lock(m_outboxMutex);
    m_outbox.clear();
}

// Runs on the measuring thread.
void BackgroundMeasuring::deliver(FaceMeasures measures, bool last)
{
    {
        const std::lock_guard lock(m_outboxMutex);
        m_outbox.append({std::move(measures), last});
    }
    m_wakeUp.wake();
}

// Runs on the GUI thread when the thread delivered. A receiver that stops the run (or starts
// another) gets nothing more of it.
void BackgroundMeasuring::takeDeliveries()
{
    const quint64 stops = m_stops;
    QList<Delivery> taken;
    {
        const std::lock_guard lock(m_outboxMutex);
        taken.swap(m_outbox);
    }
    for (const Delivery &delivery : taken) {
        if (m_stops != stops)
            return;
        emit measured(delivery.measures);
        if (delivery.last)
            emit finished();
    }
}

// A file's status costs the kernel a few microseconds: at 20,000 faces one thread took 70 ms to
// look at their files as the program starts, and a few threads, each at a part, take a quarter.
BackgroundMeasuring::CheckedCache BackgroundMeasuring::readChecked(const QString &path)
{
    CheckedCache cache{MeasureCache::read(path), {}};
    std::vector<MeasureEntries::const_iterator> entries;
    entries.reserve(cache.entries.size());
    for (auto entry = cache.entries.cbegin(); entry != cache.entries.cend(); ++entry)
        entries.push_back(entry);
    std::vector<char> unchanged(entries.size()); // each written by one thread alone
    const auto look = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const MeasureKey &key = entries[i].key();
            unchanged[i] = MeasureCache::keyFor(key.path, key.index, key.text) == key;
        }
    };
    const size_t lookers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kLookers);
    const size_t part = (entries.size() + lookers - 1) / lookers;
    {
        std::vector<std::jthread> helpers;
        for (size_t from = part; from < entries.size(); from += part) {
            helpers.emplace_back([&look, from, to = std::min(from + part, entries.size())] {
                runAtLowPriority();
                look(from, to);
            });
        }
        look(0, std::min(part, entries.size()));
    }
    cache.unchanged.reserve(qsizetype(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        if (unchanged[i]) {
            const MeasureKey &key = entries[i].key();
            cache.unchanged.insert(MeasureKey{key.path, key.index, 0, 0, 0, 0, key.text}, {key, entries[i].value()});
        }
    }
    return cache;
}

// Runs on the measuring thread. A face's file that the check found unchanged is not looked at
// again. The last measures go out before the cache file is made, compared and written, which at
// 20,000 faces took longer than the walk through the faces.
void BackgroundMeasuring::measure(const std::stop_token &stop, const QStringList &faces,
                                  const QHash<QString, FontFile> &files, bool whole, const CheckedCache &checked)
{
    const MeasureEntries &cached = checked.entries;
    std::vector<Cached> entries; // of this run's faces
    entries.reserve(size_t(faces.size()));
    FaceMeasures batch;
    batch.reserve(kBatch);
    for (const QString &face : faces) {
        if (stop.stop_requested())
            return;
        const auto file = files.constFind(face);
        if (file == files.constEnd())
            continue;
        const QString text = visibleText(face);
        const auto unchanged = checked.unchanged.constFind(MeasureKey{file->path, file->index, 0, 0, 0, 0, text});
        Cached entry;
        if (unchanged != checked.unchanged.constEnd()) {
            entry = *unchanged;
        } else {
            entry.key = MeasureCache::keyFor(file->path, file->index, text);
            const auto known = cached.constFind(entry.key);
            entry.metrics = known != cached.constEnd() ? *known : m_fontFiles.measure(*file, text);
        }
        batch.insert(face, entry.metrics);
        entries.push_back(std::move(entry));
        if (batch.size() == kBatch) {
            deliver(std::exchange(batch, {}), false);
            batch.reserve(kBatch);
        }
    }
    deliver(batch, true);
    MeasureEntries kept = whole ? MeasureEntries() : cached;
    for (const Cached &entry : entries)
        kept.insert(entry.key, entry.metrics);
    if (kept != cached)
        MeasureCache::write(m_cachePath, kept);
}
