// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestEnvironment.h"
#include "widgets/Application.h"

#include <gtest/gtest.h>

// Runs the widget tests inside an Application without a display; the platform variable must be set
// before the Application is constructed.
int main(int argc, char **argv)
{
    TestEnvironment::useFixtures();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    app.setTitle(QStringLiteral("Typorama"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
