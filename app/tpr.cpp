// SPDX-License-Identifier: GPL-3.0-or-later

// Typorama: a font browser that lives in the system tray.

#include "app/tprfrm.h"
#include "core/fonts/MeasureCache.h"
#include "core/registry/UserRegistry.h"
#include "core/system/CommandLine.h"
#include "core/system/Translations.h"
#include "fonts/BackgroundMeasuring.h"
#include "fonts/FontLibrary.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/FreeTypeFontFiles.h"
#include "platform/ProcessLauncher.h"
#include "platform/QuitSignals.h"
#include "platform/RegistryStore.h"
#include "platform/SingleInstance.h"
#include "platform/X11Session.h"
#include "platform/X11WindowSystem.h"
#include "widgets/Application.h"

#include <QFileInfo>

#include <chrono>
#include <cstdlib>
#include <malloc.h>
#include <optional>
#include <thread>
#include <utility>

namespace {

TfrmMain *frmMain = nullptr;
bool quitBeforeWindow = false; // a quit signal came while the window was being made

// Being told to quit closes the window like the user would, so the settings are written; a
// failure goes to standard error, for nobody may be there to answer a box. A signal that comes
// while the window is still being made (its start-up error box open) closes the box and ends the
// program once the window is there.
void quit()
{
    if (frmMain) {
        frmMain->closeUnattended();
        return;
    }
    quitBeforeWindow = true;
    if (QWidget *box = QApplication::activeModalWidget())
        box->close();
}

// Qt ends the process with exit() when the X server goes away; the window's values are written
// first, as an orderly end writes them.
void writeAtAbruptEnd()
{
    if (frmMain)
        frmMain->endUnattended();
}

// glibc raises its bound for giving a large block a mapping of its own each time such a block is
// freed, up to 32 MB, and then keeps up to twice that much freed memory at the top of a thread's
// heap: once the measures cache (megabytes at 20,000 faces) was read, about 15 MiB more stayed with
// the program in the tray in some starts and not in others. A fixed bound keeps large blocks
// mapped, and gives them back to the system as they are freed.
void keepLargeBlocksMapped()
{
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

// The settings are written by now. The threads that are left end with the objects they serve, and
// one blocked in a font file for good (of a file system that hangs) would keep the end waiting for
// it: whatever still runs after timeout is ended, and the system takes back the rest.
void endWithin(std::chrono::milliseconds timeout, int status)
{
    std::thread([timeout, status] {
        std::this_thread::sleep_for(timeout);
        std::_Exit(status);
    }).detach();
}

} // namespace

int main(int argc, char **argv)
{
    keepLargeBlocksMapped();
    CommandLine commandLine(QStringLiteral("typorama"),
                            QStringLiteral("A font browser that lives in the system tray."));
    if (const std::optional<int> status = commandLine.read(argc, argv))
        return *status;
    if (!commandLine.arguments().isEmpty())
        return commandLine.refuse(QStringLiteral("Unexpected argument '%1'.").arg(commandLine.arguments().first()));
    if (!X11Session::preferX11("typorama", argc, argv))
        return 1;
    Application app(argc, argv);
    Translations::install(app, Translations::locate(QCoreApplication::applicationDirPath()));
    app.setTitle(QStringLiteral("Typorama"));
    // The name a StatusNotifierItem host shows for the tray icon, and the class of the window that
    // docks match to the menu entry, which the desktop file name names.
    QGuiApplication::setApplicationName(QStringLiteral("Typorama"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quillfen.Typorama"));
    // A second start opens the window of the first, as its tray icon's Open does.
    SingleInstance instance(SingleInstance::socketPathFor(QFileInfo(RegistryStore::defaultPath()).path()));
    if (instance.askRunningOrListen())
        return 0;
    // Before anything can block, so that no quit signal ends the program without its settings.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &quit);
    FontconfigFaceSource faces;
    faces.shareWithToolkit(); // before any text is measured
    FreeTypeFontFiles fontFiles;
    X11WindowSystem windows;
    ProcessLauncher launcher;
    RegistryStore store(RegistryStore::defaultPath());
    UserRegistry hkcu(store); // the settings, read once
    FontLibrary library(faces, fontFiles);
    library.build(); // while the window is made
    // The measuring thread reads font files through its own FreeType library. Its cache is read
    // while the window is made, too.
    FreeTypeFontFiles measuringFiles;
    BackgroundMeasuring measuring(measuringFiles, MeasureCache::defaultPath());
    frmMain = new TfrmMain(hkcu, library, faces, windows, launcher);
    QObject::connect(&instance, &SingleInstance::openRequested, frmMain, &TfrmMain::openWindow);
    library.measureWith(measuring);
    std::atexit(writeAtAbruptEnd);
    int result = 0;
    if (quitBeforeWindow)
        frmMain->closeUnattended();
    else
        result = app.exec();
    delete std::exchange(frmMain, nullptr);
    endWithin(std::chrono::milliseconds(1000), result);
    return result;
}
