// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/system/ProgramLauncher.h"
#include "tests/support/FakeWindowSystem.h"

#include <functional>

// Starts nothing: records what it was asked to start and answers with the next process id, or
// with the error number the test gives it. A started process may show a window, as the test says.
class FakeLauncher : public ProgramLauncher
{
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    int start(const QString &program, const QStringList &arguments, qint64 *processId) const override
    {
        starts.append({program, arguments});
        if (error != 0)
            return error;
        *processId = ++lastProcess;
        if (onStart)
            onStart(lastProcess);
        return 0;
    }

    int error = 0;
    std::function<void(qint64)> onStart;
    mutable qint64 lastProcess = 1000;
    mutable QList<Start> starts;
};
