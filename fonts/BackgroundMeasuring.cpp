#include "fonts/BackgroundMeasuring.h"

#include "core/fonts/MeasureCache.h"
#include "core/text/VisibleText.h"

#include <QDateTime>
#include <QFileInfo>
#include <QThread>

namespace {

// Measures go to the window in batches, each a moment of its event loop.
constexpr qsizetype kBatch = 500;

} // namespace

BackgroundMeasuring::BackgroundMeasuring(const FontFiles &fontFiles, QString cachePath, QObject *parent)
    : QObject(parent), m_fontFiles(fontFiles), m_cachePath(std::move(cachePath))
{
}

BackgroundMeasuring::~BackgroundMeasuring()
{
    stop();
}

void BackgroundMeasuring::start(const QStringList &faces, const QHash<QString, FontFile> &files)
{
    stop();
    m_thread = QThread::create([this, faces, files, run = m_run] {
        measure(faces, files, run);
        m_fontFiles.release(); // once the run's own data is freed too
    });
    // Idle priority: the thread never takes the processor from the program's window or another
    // program.
    m_thread->start(QThread::IdlePriority);
}

void BackgroundMeasuring::stop()
{
    ++m_run; // what the stopped run sent and this thread has not taken yet is dropped
    if (!m_thread)
        return;
    m_thread->requestInterruption();
    m_thread->wait();
    delete std::exchange(m_thread, nullptr);
}

// Hands measures over to this object's thread, unless the run that measured them was stopped
// meanwhile.
void BackgroundMeasuring::deliver(quint64 run, FaceMeasures measures, bool last)
{
    QMetaObject::invokeMethod(
        this,
        [this, run, measures = std::move(measures), last] {
            if (run != m_run)
                return;
            emit measured(measures);
            if (last)
                emit finished();
        },
        Qt::QueuedConnection);
}

// Runs on the measuring thread.
void BackgroundMeasuring::measure(const QStringList &faces, const QHash<QString, FontFile> &files, quint64 run)
{
    const MeasureEntries cached = MeasureCache::read(m_cachePath);
    MeasureEntries kept;
    FaceMeasures batch;
    for (const QString &face : faces) {
        if (QThread::currentThread()->isInterruptionRequested())
            return;
        const auto file = files.constFind(face);
        if (file == files.constEnd())
            continue;
        const QFileInfo info(file->path);
        const QString text = visibleText(face);
        const MeasureKey key{file->path, file->index, info.size(), info.lastModified().toMSecsSinceEpoch(), text};
        const auto known = cached.constFind(key);
        const std::optional<DesignMetrics> metrics =
            known != cached.constEnd() ? *known : m_fontFiles.measure(*file, text);
        kept.insert(key, metrics);
        batch.insert(face, metrics);
        if (batch.size() == kBatch)
            deliver(run, std::exchange(batch, {}), false);
    }
    if (kept != cached)
        MeasureCache::write(m_cachePath, kept);
    deliver(run, batch, true);
}
