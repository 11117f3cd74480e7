// Typorama: a font browser that lives in the system tray.

#include "app/tprfrm.h"
#include "platform/FontFileMetrics.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/QuitSignals.h"
#include "platform/RegistryStore.h"
#include "platform/X11WindowSystem.h"
#include "widgets/Application.h"

int main(int argc, char **argv)
{
    Application app(argc, argv);
    app.setTitle(QStringLiteral("Typorama"));
    FontconfigFaceSource faces;
    FontFileMetrics metrics;
    X11WindowSystem windows;
    RegistryStore store(RegistryStore::defaultPath());
    auto *frmMain = new TfrmMain(store, faces, metrics, windows);
    // Being told to quit closes the window like the user would, so the settings are written; a
    // failure goes to standard error, for nobody may be there to answer a box.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, frmMain, &TfrmMain::closeUnattended);
    const int result = app.exec();
    delete frmMain;
    return result;
}
