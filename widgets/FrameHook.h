// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class FramedWindow;
class QEvent;

// A component that takes part in a framed window's frame handling: its mouse input on the frame,
// its painting, activation, resizing and state changes, and events posted to the window.
class FrameHook
{
public:
    virtual ~FrameHook() = default;
    // Runs before the window's own handling; returning true handles the event instead of it.
    virtual bool frameEventBefore(FramedWindow *window, QEvent *event) = 0;
    // Runs after the window's own handling.
    virtual void frameEventAfter(FramedWindow *window, QEvent *event) = 0;
};
