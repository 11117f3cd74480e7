// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Splitter.h"

#include <gtest/gtest.h>

namespace {

TEST(Splitter, KeepsThePaneWithinItsLimitsAndSnapsItShut)
{
    // A page 300 pixels high, a 3-pixel bar, the minimum size 70: the pane may be 71 .. 227 high.
    const struct {
        int requested;
        int height;
    } cases[] = {{85, 85}, {71, 71}, {70, 0}, {10, 0}, {-50, 0}, {227, 227}, {228, 227}, {1000, 227}};
    for (const auto &c : cases)
        EXPECT_EQ(Splitter::controlHeight(c.requested, 70, 300, 3), c.height) << c.requested;
}

} // namespace
