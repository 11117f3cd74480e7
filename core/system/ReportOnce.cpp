// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/ReportOnce.h"

#include <QSet>

#include <mutex>

// Keeps the texts already written in a process-wide set, with one lock over lookup, insertion and
// output, so that threads passing equal texts at once write one line.
void reportOnce(const QString &message)
{
    static std::mutex mutex;
    static QSet<QString> reported;
    const std::lock_guard lock(mutex);
    if (!reported.contains(message)) {
        reported.insert(message);
        qWarning("%s", qPrintable(message));
    }
}
