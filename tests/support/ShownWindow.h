#pragma once

#include "app/tprfrm.h"
#include "platform/FontFileMetrics.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/RegistryStore.h"
#include "tests/support/FakeWindowSystem.h"
#include "tests/support/TestEnvironment.h"
#include "widgets/Application.h"

#include <QTest>

#include <gtest/gtest.h>

// The real main window on a private store and the fixture fonts, opened as the user opens it.
class ShownWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        Application::instance()->restore();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The control of that name; the test fails when there is none.
    template <typename T = QWidget> T *control(const char *name)
    {
        T *found = window.findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    TempStore file;
    RegistryStore store{file.path()};
    FontconfigFaceSource faces;
    FontFileMetrics metrics;
    FakeWindowSystem windows;
    TfrmMain window{store, faces, metrics, windows};
};
