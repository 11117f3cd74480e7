// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/frame/RollerGeometry.h"

#include "core/frame/SystemMetrics.h"

using namespace SystemMetrics;

namespace RollerGeometry {

namespace {

struct Metrics {
    int frameX;
    int frameY;
    int buttonWidth;
    int buttonHeight;
};

Metrics metricsOf(BorderStyle style)
{
    switch (style) {
    case BorderStyle::ToolWindow:
        return {SM_CXDLGFRAME, SM_CYDLGFRAME, SM_CXSMSIZE, SM_CYSMSIZE};
    case BorderStyle::SizeToolWin:
        return {SM_CXFRAME, SM_CYFRAME, SM_CXSMSIZE, SM_CYSMSIZE};
    case BorderStyle::Single:
        return {SM_CYDLGFRAME, SM_CYDLGFRAME, SM_CXSIZE, SM_CYSIZE};
    case BorderStyle::Dialog:
        return {SM_CXFRAME, SM_CYDLGFRAME, SM_CXSIZE, SM_CYSIZE};
    case BorderStyle::Sizeable:
    case BorderStyle::None:
        break;
    }
    return {SM_CXFRAME, SM_CYFRAME, SM_CXSIZE, SM_CYSIZE};
}

bool isToolWindow(BorderStyle style)
{
    return style == BorderStyle::ToolWindow || style == BorderStyle::SizeToolWin;
}

} // namespace

// The distance from the right edge grows by each system caption button to the button's right:
// close, then minimise and maximise side by side, or the help button instead of them.
QRect buttonOffsets(int windowWidth, BorderStyle style, BorderIcons icons)
{
    if (style == BorderStyle::None)
        return QRect();
    const Metrics m = metricsOf(style);
    int distance = m.frameX + 2;
    using enum FrameGeometry::BorderIcon;
    if (icons & SystemMenu) {
        distance += m.buttonWidth + 2;
        if (!isToolWindow(style)) {
            if (style != BorderStyle::Dialog && (icons & (Minimize | Maximize)))
                distance += 2 * m.buttonWidth - 6;
            else if (icons & Help)
                distance += m.buttonWidth - 4;
        }
    }
    const int right = windowWidth - distance;
    const int left = right - m.buttonWidth + 2;
    const int top = m.frameY + 2;
    const int bottom = top + m.buttonHeight - 4;
    // QRect's right and bottom are inclusive; the button's are the first columns and rows outside.
    return QRect(QPoint(left - windowWidth, top), QPoint(right - windowWidth - 1, bottom - 1));
}

QRect buttonRect(const QRect &offsets, int windowWidth)
{
    return offsets.isNull() ? QRect() : offsets.translated(windowWidth, 0);
}

int rolledHeight(BorderStyle style, int remainHeight)
{
    const bool thinFrame =
        style == BorderStyle::Single || style == BorderStyle::Dialog || style == BorderStyle::ToolWindow;
    return SM_CYCAPTION + (thinFrame ? SM_CYDLGFRAME : SM_CYFRAME) + 3 + remainHeight;
}

} // namespace RollerGeometry
