// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFlags>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where things are in a framed window of a given outer size: the sizing border, the caption bar
// with the icon and the three caption buttons, and the client area.
namespace FrameGeometry {

// The kinds of window frame, and the buttons a caption bar can have.
enum class BorderStyle { None, Single, Sizeable, Dialog, ToolWindow, SizeToolWin };
enum BorderIcon { SystemMenu = 0x1, Minimize = 0x2, Maximize = 0x4, Help = 0x8 };
Q_DECLARE_FLAGS(BorderIcons, BorderIcon)

enum class Area {
    Client,
    Caption,
    SystemMenu,
    MinimizeButton,
    MaximizeButton,
    CloseButton,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Border, // the border of a maximised window, which does not size it
    Outside,
};

QRect clientRect(QSize window);
QRect captionRect(QSize window);
QRect iconRect();
QRect closeButtonRect(QSize window);
QRect maximizeButtonRect(QSize window);
QRect minimizeButtonRect(QSize window);

// What lies under point (in window coordinates). A maximised window's border does not size it.
Area hitTest(QSize window, QPoint point, bool maximized);

} // namespace FrameGeometry

Q_DECLARE_OPERATORS_FOR_FLAGS(FrameGeometry::BorderIcons)
