// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/frame/FrameGeometry.h"

#include <gtest/gtest.h>

namespace {

using FrameGeometry::Area;

// Checks the layout of a window frame computed from nothing but the window's size: the client
// area, the caption buttons, and which part lies under a point. With a window of 242 by 449, the
// client area leaves 4 pixels at the left, right and bottom and 23 at the top, for example 242 - 4
// - 234 = 4.
TEST(FrameGeometry, ClientAreaLiesInsideBorderAndCaption)
{
    EXPECT_EQ(FrameGeometry::clientRect(QSize(242, 449)), QRect(4, 23, 234, 422));
}

// Buttons are placed from the right edge: close ends at 220 + 16 = 236, 6 pixels short of 242.
// Maximize ends at 218, 2 pixels before close, while minimize ends at 202, where maximize begins.
TEST(FrameGeometry, CaptionButtonsStandAtTheRight)
{
    const QSize window(242, 449);
    EXPECT_EQ(FrameGeometry::closeButtonRect(window), QRect(220, 6, 16, 14));
    EXPECT_EQ(FrameGeometry::maximizeButtonRect(window), QRect(202, 6, 16, 14));
    EXPECT_EQ(FrameGeometry::minimizeButtonRect(window), QRect(186, 6, 16, 14));
}

TEST(FrameGeometry, HitTestFindsEachPart)
{
    const QSize w(242, 449);
    // Points count from 0, so 241 and 448 are the last column and row inside, and 242 is already
    // outside. When maximized, edges and corners all become plain Border; the caption, its buttons
    // and the client area are the same in both states.
    const struct {
        QPoint point;
        Area normal;
        Area maximized;
    } cases[] = {
        {{0, 0}, Area::TopLeft, Area::Border},
        {{241, 0}, Area::TopRight, Area::Border},
        {{0, 448}, Area::BottomLeft, Area::Border},
        {{241, 448}, Area::BottomRight, Area::Border},
        {{0, 200}, Area::Left, Area::Border},
        {{241, 200}, Area::Right, Area::Border},
        {{100, 1}, Area::Top, Area::Border},
        {{100, 447}, Area::Bottom, Area::Border},
        {{100, 12}, Area::Caption, Area::Caption},
        {{10, 10}, Area::SystemMenu, Area::SystemMenu},
        {{225, 10}, Area::CloseButton, Area::CloseButton},
        {{205, 10}, Area::MaximizeButton, Area::MaximizeButton},
        {{190, 10}, Area::MinimizeButton, Area::MinimizeButton},
        {{100, 100}, Area::Client, Area::Client},
        {{242, 100}, Area::Outside, Area::Outside},
        {{-1, 100}, Area::Outside, Area::Outside},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FrameGeometry::hitTest(w, c.point, false), c.normal) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(FrameGeometry::hitTest(w, c.point, true), c.maximized) << c.point.x() << "," << c.point.y();
    }
}

} // namespace
