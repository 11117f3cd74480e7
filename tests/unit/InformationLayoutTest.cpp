// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/InformationLayout.h"

#include <gtest/gtest.h>

namespace {

// Pins the vertical layout of the information controls to a worked example, where each top follows
// from the heights and gaps above it.
TEST(InformationLayout, StacksTheControlsByTheirHeights)
{
    // The worked example: a face name label 27 pixels high, labels 13, lists 21, scroll bars 16.
    const InformationLayout::Tops t = InformationLayout::stack(8, {27, 13, 13, 21, 13, 21, 13, 16, 81, 16});
    // The start at 8, the 27 of the face name and a gap of 2 make 37.
    EXPECT_EQ(t.faceNameSerif, 37);
    EXPECT_EQ(t.topLine, 58);
    EXPECT_EQ(t.fullNamesLabel, 66);
    EXPECT_EQ(t.fullNames, 82);
    EXPECT_EQ(t.scriptsLabel, 111);
    EXPECT_EQ(t.scripts, 127);
    EXPECT_EQ(t.sizeLabel, 156);
    EXPECT_EQ(t.sizeBar, 172);
    EXPECT_EQ(t.charPanel, 193);
    EXPECT_EQ(t.charBar, 279);
    EXPECT_EQ(t.charLabel, 298);
    const InformationLayout::Tops taller = InformationLayout::stack(8, {40, 13, 13, 21, 13, 21, 13, 16, 81, 16});
    // The name grew from 27 to 40, so 193 becomes 193 + 13 = 206.
    EXPECT_EQ(taller.charPanel, 206) << "a taller name moves everything below it";
    EXPECT_EQ(InformationLayout::charPanelHeight(367, 193, 16, 13), 129);
    // Only 7 pixels remain below 193, less than the bar and label need, so callers must expect
    // zero or a negative height.
    EXPECT_LE(InformationLayout::charPanelHeight(200, 193, 16, 13), 0);
}

} // namespace
