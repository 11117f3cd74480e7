// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/WinRoll.h"

#include "components/RolledEdge.h"
#include "components/RollerButton.h"
#include "core/frame/RollerGeometry.h"
#include "widgets/FramedWindow.h"

#include <QMouseEvent>

TWinRoller::TWinRoller(QObject *owner) : QObject(owner)
{
    HookOwner(owner);
}

TWinRoller::~TWinRoller()
{
    UnhookOwner();
}

void TWinRoller::HookOwner(QObject *owner)
{
    FOwner = qobject_cast<FramedWindow *>(owner);
    if (!FOwner)
        throw EOwnerError();
    FButton = new RollerButton(FOwner);
    FEdge = new RolledEdge(FOwner);
    // The accessibility interface presses the button; the mouse goes to the frame.
    connect(FButton, &QAbstractButton::clicked, this, [this] { WriteRoller(!FIsRolled); });
    FButton->setEnabled(FIsEnabled);
    FOwner->installFrameHook(this);
    CalcButtonRect();
}

// The mask stays: a rolled-up window stays rolled up.
void TWinRoller::UnhookOwner()
{
    FOwner->removeFrameHook(this);
    if (FTracking)
        FOwner->releaseMouse();
    delete FButton;
    delete FEdge;
}

void TWinRoller::CalcButtonRect()
{
    FButtonRect = RollerGeometry::buttonOffsets(FOwner->width(), FOwner->borderStyle(), FOwner->borderIcons());
    FButton->setGeometry(buttonRect());
    FButton->setVisible(FButtonVisible && !FButtonRect.isNull());
}

QRect TWinRoller::buttonRect() const
{
    return RollerGeometry::buttonRect(FButtonRect, FOwner->width());
}

int TWinRoller::RolledHeight() const
{
    return RollerGeometry::rolledHeight(FOwner->borderStyle(), FExtraHeight);
}

void TWinRoller::ApplyRollRegion()
{
    FOwner->setMask(QRegion(0, 0, FOwner->width(), RolledHeight()));
    FEdge->place(RolledHeight());
    FEdge->show();
}

bool TWinRoller::PointInButton(QPoint windowPos) const
{
    return buttonRect().contains(windowPos);
}

void TWinRoller::PaintButton()
{
    FButton->setPressed(FPressed);
    FButton->setRolled(FIsRolled);
}

void TWinRoller::WriteEnabled(bool value)
{
    if (value == FIsEnabled)
        return;
    FIsEnabled = value;
    FButton->setEnabled(value);
    PaintButton();
}

void TWinRoller::WriteRemainHeight(int value)
{
    if (value == FExtraHeight)
        return;
    FExtraHeight = value;
    if (FIsRolled)
        ApplyRollRegion();
}

void TWinRoller::WriteVisible(bool value)
{
    if (value == FButtonVisible)
        return;
    FButtonVisible = value;
    CalcButtonRect();
}

void TWinRoller::WriteRoller(bool value)
{
    if (!FIsEnabled || value == FIsRolled)
        return;
    FIsRolled = value;
    if (value) {
        ApplyRollRegion();
        emit OnRoller(this, rmRollUp);
    } else {
        FOwner->clearMask();
        FEdge->hide();
        emit OnRoller(this, rmRollDown);
    }
    PaintButton();
}

// A press on the button is followed with the mouse grabbed, until the button is released.
void TWinRoller::beginPress()
{
    FOwner->grabMouse();
    FPressed = true;
    FTracking = true;
    PaintButton();
}

// While a press is followed, the button looks pushed only with the pointer over it, and a release
// over it is the click. Returns whether the event was the roller's.
bool TWinRoller::trackMouse(QEvent *event)
{
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const bool inside = PointInButton(mouse->position().toPoint());
    if (event->type() == QEvent::MouseMove) {
        if (!FTracking)
            return false;
        if (inside != FPressed) {
            FPressed = inside;
            PaintButton();
        }
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return FTracking;
    FPressed = false;
    const bool tracking = std::exchange(FTracking, false);
    if (!tracking)
        return false;
    FOwner->releaseMouse();
    if (inside)
        WriteRoller(!FIsRolled);
    PaintButton();
    return true;
}

// A press or a double click on the button is the roller's alone: a double click there never
// maximises the window.
bool TWinRoller::frameEventBefore(FramedWindow *, QEvent *event)
{
    if (!FButtonVisible)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (FTracking || mouse->button() != Qt::LeftButton || !PointInButton(mouse->position().toPoint()))
            return FTracking;
        beginPress();
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return trackMouse(event);
    default:
        return false;
    }
}

// A new size or state moves the button and cuts the rolled-up window anew.
void TWinRoller::frameEventAfter(FramedWindow *, QEvent *event)
{
    if (!FButtonVisible)
        return;
    if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange) {
        CalcButtonRect();
        if (FIsRolled)
            ApplyRollRegion();
    }
}
