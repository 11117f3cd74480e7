// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/tprfrm.h"
#include "core/registry/UserRegistry.h"
#include "fonts/FontLibrary.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/FreeTypeFontFiles.h"
#include "platform/RegistryStore.h"
#include "tests/support/FakeFaceSource.h"
#include "tests/support/FakeLauncher.h"
#include "tests/support/FakeWindowSystem.h"
#include "tests/support/TestEnvironment.h"

#include <QTest>

#include <gtest/gtest.h>
#include <memory>

// The main window with what the program makes it over: the user's settings read from a store, and
// the library of the installed fonts, whose catalogue is being built, as at the program's start,
// while the window is made.
struct MainWindowParts {
    MainWindowParts(SettingsStore &store, const FaceSource &faces, const FontFiles &fontFiles,
                    const WindowSystem &windows, const ProgramLauncher &launcher)
        : hkcu(store), library(faces, fontFiles), window(hkcu, building(library), faces, windows, launcher)
    {
    }

    UserRegistry hkcu;
    FontLibrary library;
    TfrmMain window;

private:
    static FontLibrary &building(FontLibrary &library)
    {
        library.build();
        return library;
    }
};

// The real main window, made by the test when it chooses, over a private store, the fixture fonts
// (or the test's) and a window system with a window manager.
class MainWindowFixture : public testing::Test
{
protected:
    // The window, once the catalogue it lists is there.
    TfrmMain &start(SettingsStore &settings, const FaceSource &installed)
    {
        TfrmMain &made = startBuilding(settings, installed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return parts->library.hasCatalogue(); }, 60000)) << "no catalogue came";
        return made;
    }
    TfrmMain &start(SettingsStore &settings) { return start(settings, faces); }
    TfrmMain &start() { return start(store); }
    // The window, while the catalogue it lists is still being built.
    TfrmMain &startBuilding(SettingsStore &settings, const FaceSource &installed)
    {
        finish();
        parts = std::make_unique<MainWindowParts>(settings, installed, fontFiles, windows, launcher);
        window = &parts->window;
        return *window;
    }
    // Destroys the window as the end of the program does, which writes the direct values.
    void finish()
    {
        window = nullptr;
        parts.reset();
    }
    // The catalogue the window lists.
    const QStringList &fontList() const { return parts->library.fontList(); }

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
    // A fixed set of fonts, none unless the test sets them, for a window started over them: the
    // window's library looks at its fonts on a thread of its own while the window lives.
    FakeFaceSource fixedFaces;
    FreeTypeFontFiles fontFiles;
    FakeWindowSystem windows;
    FakeLauncher launcher;
    std::unique_ptr<MainWindowParts> parts;
    TfrmMain *window = nullptr;
};
