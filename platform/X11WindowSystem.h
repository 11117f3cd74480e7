// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/system/WindowSystem.h"

#include <QList>

// The X window system, through Qt's connection to the X server, and so on the GUI thread only.
// Under another platform (as the offscreen one) a window manager is taken to be there.
class X11WindowSystem : public WindowSystem
{
public:
    bool hasWindowManager() const override;
    void keepAbove(quintptr window, bool above) const override;
    void startKeyboardMoveResize(quintptr window, bool resize) const override;
    quintptr waitForWindowOf(qint64 processId, int timeoutMs) const override;
    void activate(quintptr window) const override;
    void sendEnter(quintptr window) const override;

private:
    // The top-level windows of all programs that are on the screen.
    QList<quintptr> topLevelWindows() const;
    // The process that owns a top-level window (as the window says of itself), or 0 when unknown.
    qint64 windowProcess(quintptr window) const;
};
