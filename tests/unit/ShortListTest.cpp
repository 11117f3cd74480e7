// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/ShortList.h"

#include <gtest/gtest.h>

namespace {

// Checks shortList() against lists of the numbers from 1 up, so each line's text tells its place
// and a dropped or reordered line shows in the failure.
QStringList numbered(int count)
{
    QStringList lines;
    // Counting starts at 1, so a count of 0 gives an empty list.
    for (int n = 1; n <= count; ++n)
        lines.append(QString::number(n));
    return lines;
}

TEST(ShortList, ShowsTenLinesAndCountsTheRest)
{
    const struct {
        int lines;
        QString shown;
    } cases[] = {
        {0, ""},
        {1, "1"},
        {10, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10"},
        {11, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11"}, // "and 1 more" would take as much room
        {12, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\nand 2 more"},
        {1000, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\nand 990 more"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shortList(numbered(c.lines)), c.shown) << c.lines;
}

} // namespace
