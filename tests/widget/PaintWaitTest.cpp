// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/PaintWait.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class CountingWidget : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

TEST(PaintWait, EndsOnceAShownWidgetHasPainted)
{
    CountingWidget widget;
    widget.show();
    PaintWait::untilPainted({&widget}, 60s);
    EXPECT_GE(widget.paints, 1);
}

// A tray that never takes the icon must not keep the program from starting.
TEST(PaintWait, EndsAfterItsTimeWhenNothingPaints)
{
    CountingWidget hidden;
    PaintWait::untilPainted({&hidden}, 10ms);
    EXPECT_EQ(hidden.paints, 0);
}

} // namespace
