// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FontFiles.h"
#include "core/fonts/MeasureCache.h"
#include "fonts/WakeUp.h"

#include <QList>
#include <QObject>
#include <QString>

#include <future>
#include <mutex>
#include <stop_token>
#include <thread>

// Measures every face in a thread of low priority, so that the first QuickView and the first rows
// need no font file read while the user waits. The measures of files that did not change since the
// last run come from a cache file.
//
// Threads: the object lives on the GUI thread, and its signals come there. Its thread reads only
// what a run was given, its own font files and the cache file, and hands the measures over through
// an outbox under a mutex, with a WakeUp for the GUI thread. The cache file is first read on a
// thread of its own as the object is made, which has up to three more look at parts of its
// entries' files (each writing only its own part of the answers, read once all have ended), and
// the first run takes what it read.
class BackgroundMeasuring : public QObject
{
    Q_OBJECT
public:
    // fontFiles serves the measuring thread alone; cachePath is the cache file.
    BackgroundMeasuring(const FontFiles &fontFiles, QString cachePath, QObject *parent = nullptr);
    ~BackgroundMeasuring() override;

    // Measures faces, in their order, from their files; a face without a file is left out. A run
    // under way is stopped first. With whole, faces are every installed face and the cache file
    // keeps theirs alone; otherwise it keeps what it had and takes theirs.
    void start(const QStringList &faces, const QHash<QString, FontFile> &files, bool whole);
    // Stops a run under way and waits for its end; what it measured and was not taken yet is
    // dropped.
    void stop();

signals:
    // Some faces measured.
    void measured(const FaceMeasures &measures);
    // The run ended, with every face measured. The cache file is written after, before the run's
    // thread ends: a run stopped or started next waits for it.
    void finished();

private:
    struct Cached {
        MeasureKey key;
        std::optional<DesignMetrics> metrics;
    };
    // The cache file as read, and those of its entries whose files are as they were then, by the
    // key with only their file's path, their face's index and their text.
    struct CheckedCache {
        MeasureEntries entries;
        QHash<MeasureKey, Cached> unchanged;
    };
    static CheckedCache readChecked(const QString &path);
    struct Delivery {
        FaceMeasures measures;
        bool last = false;
    };
    // cached is the cache file as it was read before the run.
    void measure(const std::stop_token &stop, const QStringList &faces, const QHash<QString, FontFile> &files,
                 bool whole, const CheckedCache &cached);
    void deliver(FaceMeasures measures, bool last);
    void takeDeliveries();

    const FontFiles &m_fontFiles;
    const QString m_cachePath;
    WakeUp m_wakeUp; // the thread's deliveries wake the GUI thread
    std::mutex m_outboxMutex;
    QList<Delivery> m_outbox;           // under m_outboxMutex
    quint64 m_stops = 0;                // counts the stopped runs, on the GUI thread
    std::future<CheckedCache> m_cached; // the cache file, read and checked once for the first run
    std::jthread m_thread;
};
