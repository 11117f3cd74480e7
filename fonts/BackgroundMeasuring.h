#pragma once

#include "core/fonts/FontFiles.h"

#include <QObject>
#include <QString>

class QThread;

// Measures every face in a thread that runs only when the processor has nothing else to do, so
// that the first QuickView and the first rows need no font file read while the user waits. The
// measures of files that did not change since the last run come from a cache file.
//
// The object lives on the GUI thread, and its signals come there; its thread reads only what a run
// was given, its own font files and the cache file.
class BackgroundMeasuring : public QObject
{
    Q_OBJECT
public:
    // fontFiles serves the measuring thread alone; cachePath is the cache file.
    BackgroundMeasuring(const FontFiles &fontFiles, QString cachePath, QObject *parent = nullptr);
    ~BackgroundMeasuring() override;

    // Measures faces, in their order, from their files; a face without a file is left out. A run
    // under way is stopped first.
    void start(const QStringList &faces, const QHash<QString, FontFile> &files);
    // Stops a run under way and waits for its end.
    void stop();

signals:
    // Some faces measured, on the thread of this object.
    void measured(const FaceMeasures &measures);
    // The run ended, with every face measured and the cache file written.
    void finished();

private:
    void measure(const QStringList &faces, const QHash<QString, FontFile> &files, quint64 run);
    void deliver(quint64 run, FaceMeasures measures, bool last);

    const FontFiles &m_fontFiles;
    const QString m_cachePath;
    QThread *m_thread = nullptr;
    quint64 m_run = 0; // counts the runs started or stopped, on this object's thread
};
