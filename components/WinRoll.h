// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/FrameHook.h"

#include <QObject>
#include <QRect>

#include <stdexcept>

class FramedWindow;
class RolledEdge;
class RollerButton;

// What a roller's owner must be: a framed window.
class EOwnerError : public std::runtime_error
{
public:
    EOwnerError() : std::runtime_error("Class of the owner is not a TForm!") {}
};

enum TRollerMode { rmRollDown = 0, rmRollUp = 1 };

// The window roller: a button in its owner's caption bar, left of the caption buttons, that rolls
// the window up to its caption and a few rows, and down again. Rolled up, the window keeps its
// size and place, but a mask cuts it to its top rows, so that the rest is neither shown nor takes
// the mouse. The roller takes part in the owner's frame handling from its construction to its
// destruction; destroying it leaves a rolled-up window rolled up.
class TWinRoller : public QObject, public FrameHook
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ Enabled WRITE WriteEnabled)
    Q_PROPERTY(int remainHeight READ RemainHeight WRITE WriteRemainHeight)
    Q_PROPERTY(bool roller READ Roller WRITE WriteRoller)
    Q_PROPERTY(bool visible READ Visible WRITE WriteVisible)

public:
    // Throws EOwnerError when owner is not a framed window; nothing is hooked then.
    explicit TWinRoller(QObject *owner);
    ~TWinRoller() override;

    bool Enabled() const { return FIsEnabled; }
    int RemainHeight() const { return FExtraHeight; }
    bool Roller() const { return FIsRolled; }
    bool Visible() const { return FButtonVisible; }

    void WriteEnabled(bool value);
    void WriteRemainHeight(int value);
    // Ignored while the roller is not enabled.
    void WriteRoller(bool value);
    void WriteVisible(bool value);

    // The button in window coordinates; empty for a window without a caption.
    QRect buttonRect() const;
    int RolledHeight() const;

    bool frameEventBefore(FramedWindow *window, QEvent *event) override;
    void frameEventAfter(FramedWindow *window, QEvent *event) override;

signals:
    // After every change of Roller, once the mask has changed, before the button is painted again.
    void OnRoller(TWinRoller *sender, TRollerMode mode);

private:
    void HookOwner(QObject *owner);
    void UnhookOwner();
    void CalcButtonRect();
    void ApplyRollRegion();
    bool PointInButton(QPoint windowPos) const;
    void PaintButton();
    void beginPress();
    bool trackMouse(QEvent *event);

    bool FIsEnabled = false;
    bool FIsRolled = false;
    bool FButtonVisible = true;
    int FExtraHeight = 0;
    QRect FButtonRect; // left and right from the owner's right edge, top and bottom from its top
    bool FPressed = false;
    bool FTracking = false;
    FramedWindow *FOwner = nullptr;
    RollerButton *FButton = nullptr;
    RolledEdge *FEdge = nullptr;
};
