// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/FontSize.h"

#include <gtest/gtest.h>

namespace {

// Checks that FontSize::pixels gives points * dpi / 72, rounded: 14 pt at 96 dpi is 18.67, so 19.
// Zero gives the third argument, 13, a negative size counts by its magnitude, and huge sizes stop
// at kMaxPixels.
TEST(FontSize, TurnsPointsIntoPixelsAtTheLogicalDpi)
{
    // -2147483647 - 1 is the lowest int; its magnitude doesn't fit into an int, so it can't simply
    // be negated there.
    const struct {
        int points;
        double dpi;
        int pixels;
    } cases[] = {
        {14, 96, 19},
        {24, 96, 32},
        {8, 96, 11},
        {18, 96, 24},
        {48, 96, 64},
        {14, 120, 23},
        {1, 96, 1},
        {0, 96, 13},
        {-8, 96, 11},
        {-2147483647 - 1, 96, FontSize::kMaxPixels},
        {100000, 96, FontSize::kMaxPixels},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FontSize::pixels(c.points, c.dpi, 13), c.pixels) << c.points << " pt at " << c.dpi << " dpi";
}

} // namespace
