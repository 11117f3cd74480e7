#pragma once

#include "app/tprfrm.h"
#include "platform/FreeTypeFontFiles.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/RegistryStore.h"
#include "tests/support/FakeLauncher.h"
#include "tests/support/FakeWindowSystem.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>

// The real main window, made by the test when it chooses, over a private store, the fixture fonts
// and a window system with a window manager.
class MainWindowFixture : public testing::Test
{
protected:
    TfrmMain &start(SettingsStore &settings)
    {
        window = std::make_unique<TfrmMain>(settings, faces, fontFiles, windows, launcher);
        return *window;
    }
    TfrmMain &start() { return start(store); }
    // Destroys the window as the end of the program does, which writes the direct values.
    void finish() { window.reset(); }

    // The control of that name; the test fails when there is none.
    template <typename T = QWidget> T *control(const char *name)
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    TempStore file;
    RegistryStore store{file.path()};
    FontconfigFaceSource faces;
    FreeTypeFontFiles fontFiles;
    FakeWindowSystem windows;
    FakeLauncher launcher;
    std::unique_ptr<TfrmMain> window;
};
