#pragma once

#include "core/WindowSystem.h"

#include <QHash>
#include <QStringList>

// A window system with or without a window manager, as the test says.
class FakeWindowSystem : public WindowSystem
{
public:
    bool hasWindowManager() const override { return windowManager; }
    void startKeyboardMoveResize(quintptr, bool resize) const override { requests.append(resize ? "size" : "move"); }

    void keepAbove(quintptr window, bool above) const override { keptAbove[window] = above; }

    bool windowManager = true;
    mutable QHash<quintptr, bool> keptAbove; // by native window
    mutable QStringList requests;            // the keyboard moves and sizes asked for
};
