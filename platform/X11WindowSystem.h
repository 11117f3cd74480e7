#pragma once

#include "core/system/WindowSystem.h"

// The X window system, through Qt's connection to the X server. Under another platform (as the
// offscreen one) a window manager is taken to be there.
class X11WindowSystem : public WindowSystem
{
public:
    bool hasWindowManager() const override;
    void keepAbove(quintptr window, bool above) const override;
    void startKeyboardMoveResize(quintptr window, bool resize) const override;
    QList<quintptr> topLevelWindows() const override;
    qint64 windowProcess(quintptr window) const override;
    bool waitForWindowOf(qint64 processId, int timeoutMs) const override;
    void activate(quintptr window) const override;
    void sendEnter(quintptr window) const override;
};
