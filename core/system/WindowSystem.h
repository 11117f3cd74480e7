// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The window system, where the program needs more of it than the toolkit tells.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;

    // Whether a window manager runs, one that keeps a minimised window out of sight. Without one,
    // the X server shows every window that the program maps, minimised or not.
    virtual bool hasWindowManager() const = 0;

    // Keeps the native window above all others, or lets it be stacked as usual, through the window
    // manager's "above" state.
    virtual void keepAbove(quintptr window, bool above) const = 0;

    // Asks the window manager to move or size the native window with the keyboard, as the window
    // menu's Move and Size do.
    virtual void startKeyboardMoveResize(quintptr window, bool resize) const = 0;

    // Waits until the process shows a top-level window (one that says of itself that the process
    // owns it), at most timeoutMs: the window, or 0 when none showed in time.
    virtual quintptr waitForWindowOf(qint64 processId, int timeoutMs) const = 0;
    // Brings another program's top-level window to the top and gives it the keyboard focus.
    virtual void activate(quintptr window) const = 0;
    // Sends the window a press and a release of the Enter key, and to no other window.
    virtual void sendEnter(quintptr window) const = 0;
};
