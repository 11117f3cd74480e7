// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/frame/FrameGeometry.h"

#include "core/frame/SystemMetrics.h"

using namespace SystemMetrics;

namespace FrameGeometry {

namespace {

// Caption buttons are two pixels narrower and four lower than their metric cell.
constexpr int kButtonWidth = SM_CXSIZE - 2;
constexpr int kButtonHeight = SM_CYSIZE - 4;
// How far along an edge from a corner the diagonal sizing reaches.
constexpr int kCornerLength = SM_CXSIZE - 2;

// Corners are tested before plain edges, because a point in a corner also passes the edge tests.
// In a 200 by 100 window, (10, 2) lies in the top border within 16 pixels of the left side and
// gives TopLeft, while (16, 2) gives Top. Client here means only "not on the border", so it covers
// the caption bar too.
Area borderArea(QSize window, QPoint p)
{
    const bool left = p.x() < SM_CXFRAME;
    const bool right = p.x() >= window.width() - SM_CXFRAME;
    const bool top = p.y() < SM_CYFRAME;
    const bool bottom = p.y() >= window.height() - SM_CYFRAME;
    const bool nearLeft = p.x() < kCornerLength;
    const bool nearRight = p.x() >= window.width() - kCornerLength;
    const bool nearTop = p.y() < kCornerLength;
    const bool nearBottom = p.y() >= window.height() - kCornerLength;
    if ((top && nearLeft) || (left && nearTop))
        return Area::TopLeft;
    if ((top && nearRight) || (right && nearTop))
        return Area::TopRight;
    if ((bottom && nearLeft) || (left && nearBottom))
        return Area::BottomLeft;
    if ((bottom && nearRight) || (right && nearBottom))
        return Area::BottomRight;
    if (left)
        return Area::Left;
    if (right)
        return Area::Right;
    if (top)
        return Area::Top;
    if (bottom)
        return Area::Bottom;
    return Area::Client;
}

} // namespace

QRect clientRect(QSize window)
{
    // A 200 by 100 window gives (4, 23) and 192 by 73, so the last client row is 95 and the bottom
    // border starts at 96.
    return QRect(SM_CXFRAME, SM_CYFRAME + SM_CYCAPTION, window.width() - 2 * SM_CXFRAME,
                 window.height() - 2 * SM_CYFRAME - SM_CYCAPTION);
}

QRect captionRect(QSize window)
{
    // One row less than the caption metric: the bar covers rows 4 to 21 and the client area starts
    // at 23. hitTest still reports row 22 as Caption through its final return.
    return QRect(SM_CXFRAME, SM_CYFRAME, window.width() - 2 * SM_CXFRAME, SM_CYCAPTION - 1);
}

QRect iconRect()
{
    return QRect(SM_CXFRAME + 2, SM_CYFRAME + 1, 16, 16);
}

QRect closeButtonRect(QSize window)
{
    // In a window 200 wide the button starts at x = 178 and is 16 by 14. The other two buttons are
    // placed from this one, so moving it moves them all.
    return QRect(window.width() - SM_CXFRAME - 2 - kButtonWidth, SM_CYFRAME + 2, kButtonWidth, kButtonHeight);
}

QRect maximizeButtonRect(QSize window)
{
    // Two pixels separate this button from the close button, whereas the minimise button touches
    // this one: x = 160 and 144 for a width of 200.
    return closeButtonRect(window).translated(-kButtonWidth - 2, 0);
}

QRect minimizeButtonRect(QSize window)
{
    return maximizeButtonRect(window).translated(-kButtonWidth, 0);
}

Area hitTest(QSize window, QPoint p, bool maximized)
{
    if (!QRect(QPoint(0, 0), window).contains(p))
        return Area::Outside;
    // The Client result of borderArea must fall through, since the point may still be in the
    // caption bar.
    if (const Area border = borderArea(window, p); border != Area::Client)
        return maximized ? Area::Border : border;
    if (clientRect(window).contains(p))
        return Area::Client;
    if (closeButtonRect(window).contains(p))
        return Area::CloseButton;
    if (maximizeButtonRect(window).contains(p))
        return Area::MaximizeButton;
    if (minimizeButtonRect(window).contains(p))
        return Area::MinimizeButton;
    if (iconRect().contains(p))
        return Area::SystemMenu;
    // Neither border, client area, button nor icon, so it is the rest of the bar.
    return Area::Caption;
}

} // namespace FrameGeometry
