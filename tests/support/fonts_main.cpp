// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestEnvironment.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// The font model and the background measuring need a GUI application for their fonts and its event
// loop for the measures that come from the measuring thread, but no window.
int main(int argc, char **argv)
{
    TestEnvironment::useFixtures();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
