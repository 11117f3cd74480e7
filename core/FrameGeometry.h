#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where things are in a framed window of a given outer size: the sizing border, the caption bar
// with the icon and the three caption buttons, and the client area.
namespace FrameGeometry {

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
