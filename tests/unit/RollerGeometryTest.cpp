// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/frame/RollerGeometry.h"

#include <gtest/gtest.h>

namespace {

using FrameGeometry::BorderStyle;
using namespace FrameGeometry;

// The button of a window 300 pixels wide, in window coordinates: left, top, and the first column
// and row outside it.
TEST(RollerGeometry, TheButtonStandsLeftOfTheCaptionButtons)
{
    // The right and bottom values are the first column and row outside the button, so the first
    // case is 244 - 228 = 16 wide and 20 - 6 = 14 high.
    const struct {
        const char *what;
        BorderStyle style;
        BorderIcons icons;
        int left, top, right, bottom;
    } cases[] = {
        {"sizeable, all buttons (help takes no room)", BorderStyle::Sizeable, SystemMenu | Minimize | Maximize | Help,
         228, 6, 244, 20},
        {"sizeable, minimise only", BorderStyle::Sizeable, SystemMenu | Minimize, 228, 6, 244, 20},
        {"sizeable, help", BorderStyle::Sizeable, SystemMenu | Help, 244, 6, 260, 20},
        {"sizeable, close only", BorderStyle::Sizeable, SystemMenu, 258, 6, 274, 20},
        {"sizeable, no buttons", BorderStyle::Sizeable, {}, 278, 6, 294, 20},
        {"single", BorderStyle::Single, SystemMenu | Minimize | Maximize, 229, 5, 245, 19},
        {"dialog: minimise and maximise take no room", BorderStyle::Dialog, SystemMenu | Minimize | Maximize, 258, 5,
         274, 19},
        {"dialog, help", BorderStyle::Dialog, SystemMenu | Help, 244, 5, 260, 19},
        {"tool window", BorderStyle::ToolWindow, SystemMenu | Minimize | Help, 271, 5, 281, 15},
        {"sizeable tool window", BorderStyle::SizeToolWin, SystemMenu, 270, 6, 280, 16},
        {"tool window without buttons", BorderStyle::ToolWindow, {}, 285, 5, 295, 15},
    };
    for (const auto &c : cases) {
        // Offsets are counted from the window's right edge and so are negative: a left edge at 228
        // in a window of 300 is -72.
        const QRect offsets = RollerGeometry::buttonOffsets(300, c.style, c.icons);
        EXPECT_LT(offsets.right(), 0) << c.what << ": measured from the right edge";
        const QRect button = RollerGeometry::buttonRect(offsets, 300);
        // QRect takes its bottom right corner as part of the rectangle, hence the 1 taken off: the
        // button from 228 to 244 ends in column 243.
        EXPECT_EQ(button, QRect(QPoint(c.left, c.top), QPoint(c.right - 1, c.bottom - 1))) << c.what;
        // The same offsets serve any width. At 500 the window is 200 wider, so a left edge at 228
        // moves to 428 and the top stays.
        EXPECT_EQ(RollerGeometry::buttonRect(offsets, 500), button.translated(200, 0))
            << c.what << ": it follows the right edge";
    }
    // A window without a border style has no caption to hold the button, and the empty rectangle
    // has to survive the step from offsets to position.
    EXPECT_TRUE(
        RollerGeometry::buttonRect(RollerGeometry::buttonOffsets(300, BorderStyle::None, SystemMenu), 300).isEmpty())
        << "no caption, no button";
}

TEST(RollerGeometry, ARolledUpWindowKeepsItsCaptionTopFrameAndThreeRows)
{
    // The heights with nothing added. They fall into two groups, 25 and 26, and the tool windows
    // match the full-sized ones.
    const struct {
        BorderStyle style;
        int height;
    } cases[] = {
        {BorderStyle::None, 26},   {BorderStyle::Single, 25},     {BorderStyle::Sizeable, 26},
        {BorderStyle::Dialog, 25}, {BorderStyle::ToolWindow, 25}, {BorderStyle::SizeToolWin, 26},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RollerGeometry::rolledHeight(c.style, 0), c.height) << int(c.style);
    // The second argument is added in full to the height for the style: 26 + 40 = 66.
    EXPECT_EQ(RollerGeometry::rolledHeight(BorderStyle::Sizeable, 40), 66);
}

} // namespace
