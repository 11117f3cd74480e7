// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/MainWindowFixture.h"
#include "widgets/Application.h"

#include <QTest>

// The real main window on a private store and the fixture fonts, opened as the user opens it.
class ShownWindow : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        Application::instance()->restore();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents(); // the layout of the pages that the first show posted
    }

    TfrmMain &window = start();
};
