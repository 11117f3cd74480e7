// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/Translations.h"
#include "tests/support/TestEnvironment.h"
#include "widgets/Application.h"

#include <gtest/gtest.h>

// The widget tests' start, with the translations the programs load for the user's language: the
// test runs under the LANGUAGE and LC_ALL its CTest entry gives.
int main(int argc, char **argv)
{
    TestEnvironment::useFixtures();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    app.setTitle(QStringLiteral("Typorama"));
    Translations::install(app, QStringLiteral(TPR_TRANSLATIONS));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
