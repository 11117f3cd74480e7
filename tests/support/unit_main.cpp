// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

// Runs tests that need no application object, after setting up the fixture environment.
int main(int argc, char **argv)
{
    TestEnvironment::useFixtures();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
