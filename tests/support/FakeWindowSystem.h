// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/system/WindowSystem.h"

#include <QHash>
#include <QList>
#include <QStringList>

// A window system with or without a window manager, as the test says.
class FakeWindowSystem : public WindowSystem
{
public:
    bool hasWindowManager() const override { return windowManager; }
    void startKeyboardMoveResize(quintptr, bool resize) const override { requests.append(resize ? "size" : "move"); }

    void keepAbove(quintptr window, bool above) const override { keptAbove[window] = above; }

    // The first of the process's windows in stacking order.
    quintptr waitForWindowOf(qint64 processId, int) const override
    {
        waitedFor.append(processId);
        for (quintptr window : shown) {
            if (owners.value(window) == processId)
                return window;
        }
        return 0;
    }
    void activate(quintptr window) const override { activated.append(window); }
    void sendEnter(quintptr window) const override { entersSentTo.append(window); }

    // Shows a top-level window of the process.
    void show(quintptr window, qint64 processId)
    {
        shown.append(window);
        owners.insert(window, processId);
    }

    bool windowManager = true;
    mutable QHash<quintptr, bool> keptAbove; // by native window
    mutable QStringList requests;            // the keyboard moves and sizes asked for
    QList<quintptr> shown;                   // in stacking order
    QHash<quintptr, qint64> owners;
    mutable QList<qint64> waitedFor;
    mutable QList<quintptr> activated;
    mutable QList<quintptr> entersSentTo; // one entry per press and release
};
