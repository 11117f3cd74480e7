// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/BackgroundMeasuring.h"

#include "core/fonts/MeasureCache.h"
#include "core/text/VisibleText.h"

#include <sys/resource.h>

namespace {

// Measures go to the GUI thread in batches, each a moment of its event loop.
constexpr qsizetype kBatch = 500;

// The measuring gives way to the program's window and to other programs, but is not starved by
// them: at the idle priority, under a busy machine's load it got a few percent of a processor, and
// the rows and QuickView drew estimates for many seconds. Nice 10 weighs a tenth of a normal thread.
constexpr int kNiceness = 10;

// On Linux a niceness belongs to a thread: who 0 is the calling thread alone.
void runAtLowPriority()
{
    setpriority(PRIO_PROCESS, 0, kNiceness);
}

} // namespace

// The cache file is read, and its entries' files looked at, at once: while the catalogue that the
// first run waits for is built, rather than after it (at 20,000 fonts, as the program starts, about
// a tenth of a second each).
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

BackgroundMeasuring::CheckedCache BackgroundMeasuring::readChecked(const QString &path)
{
    CheckedCache cache{MeasureCache::read(path), {}};
    for (auto entry = cache.entries.cbegin(); entry != cache.entries.cend(); ++entry) {
        const MeasureKey &key = entry.key();
        if (MeasureCache::keyFor(key.path, key.index, key.text) == key)
            cache.unchanged.insert(MeasureKey{key.path, key.index, 0, 0, 0, 0, key.text}, key);
    }
    return cache;
}

// Runs on the measuring thread. A face's file that cached found unchanged is not looked at again.
void BackgroundMeasuring::measure(const std::stop_token &stop, const QStringList &faces,
                                  const QHash<QString, FontFile> &files, bool whole, const CheckedCache &checked)
{
    const MeasureEntries &cached = checked.entries;
    MeasureEntries kept = whole ? MeasureEntries() : cached;
    FaceMeasures batch;
    for (const QString &face : faces) {
        if (stop.stop_requested())
            return;
        const auto file = files.constFind(face);
        if (file == files.constEnd())
            continue;
        const QString text = visibleText(face);
        const auto unchanged = checked.unchanged.constFind(MeasureKey{file->path, file->index, 0, 0, 0, 0, text});
        const MeasureKey key = unchanged != checked.unchanged.constEnd()
                                   ? *unchanged
                                   : MeasureCache::keyFor(file->path, file->index, text);
        const auto known = cached.constFind(key);
        const std::optional<DesignMetrics> metrics =
            known != cached.constEnd() ? *known : m_fontFiles.measure(*file, key.text);
        kept.insert(key, metrics);
        batch.insert(face, metrics);
        if (batch.size() == kBatch)
            deliver(std::exchange(batch, {}), false);
    }
    if (kept != cached)
        MeasureCache::write(m_cachePath, kept);
    deliver(batch, true);
}
