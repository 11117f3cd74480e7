// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/DropInstall.h"
#include "app/FormStorage.h"
#include "core/fonts/FontInstaller.h"
#include "core/settings/Favourites.h"
#include "fonts/FontListModel.h"
#include "platform/LocaleCodePages.h"
#include "viewer/ViewerSession.h"
#include "widgets/FramedWindow.h"

#include <QMetaObject>

class AboutPage;
class FaceSource;
class FontLibrary;
class FontsPage;
class HelpWindow;
class InformationPage;
class OptionsPage;
class Page;
class ProgramLauncher;
class QTabWidget;
class StatusLine;
class TrayLife;
class TrayMenu;
class TWinRoller;
class UserRegistry;
class WindowSystem;

// The program's main window: the frame, four pages (Fonts, Information, Options, About) with their
// tabs along the bottom edge, a status bar for hints, and the life in the tray with its menu and
// QuickView. It wires the pages to each other and to the program's logic; the pages own their
// controls and handlers.
class TfrmMain : public FramedWindow
{
    Q_OBJECT
public:
    // hkcu holds the user's settings, read once; library lists the installed fonts, which faces
    // reports; windows tells what the window system does beyond the toolkit; launcher starts the
    // font viewer.
    TfrmMain(UserRegistry &hkcu, FontLibrary &library, const FaceSource &faces, const WindowSystem &windows,
             const ProgramLauncher &launcher);
    ~TfrmMain() override;

    // Closes the window as close() does, for a quit that nobody at the screen asked for (a quit
    // signal): failures are reported on standard error, not in a box.
    void closeUnattended();
    // Writes what the end of the window object writes, with failures on standard error, where the
    // program ends without it (the X server went away).
    void endUnattended();
    QString fontsFolder() const { return FViewer.fontsFolder(); }
    // Opens the window as the tray icon's Open does, for a request from outside (a second start).
    void openWindow();
    // The controls whose states the user's settings keep: the pages' and the window roller's.
    QList<StoredControl> storedControls() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Composition.
    void createControls();
    void createWindowFrame();
    void createPages();
    void createComponents();
    void bindHandlers();
    QList<Page *> pages() const;

    // Life cycle.
    void FormCreate();
    void chooseWindowFont();
    void FirstRestore();
    void FormShow();
    void FormDestroy();
    void writeStoredStates(FormStorage::Moment moment);
    void commitSessionData();
    void reportError(const QString &error);

    void passSelectorSize();
    void showContextHelp();

    // Handlers.
    void pnlWindowResize();
    void pgcSelectorChange();
    void ckbTopMostClick();
    void ckbStatusbarClick();
    void ckbEnableAboutClick();
    void tbbOpenHelpClick();
    void pitExitAppClick();

    UserRegistry &FRegistry;
    FontLibrary &FLibrary;
    const FaceSource &FFaces;
    const WindowSystem &FWindows;
    LocaleCodePages FCodePages;
    Favourites FFavourites{FRegistry};
    FontListModel FFonts;
    ViewerSession FViewer;
    FontInstaller FInstaller; // into the user's fonts folder; used by FDrops' thread too
    DropInstall FDrops{FInstaller, this};
    bool FShown = false;
    bool FUnattended = false; // the program ends with nobody to answer a box
    QMetaObject::Connection FFirstRestore;
    HelpWindow *FHelpWindow = nullptr; // made when help is first asked for

    QWidget *pnlWindow = nullptr;
    QTabWidget *pgcSelector = nullptr;
    FontsPage *tbsSelector = nullptr;
    InformationPage *tbsInformation = nullptr;
    OptionsPage *tbsOptions = nullptr;
    AboutPage *tbsAbout = nullptr;
    StatusLine *stbMain = nullptr;
    TrayMenu *pomTray = nullptr;
    TrayLife *FTray = nullptr;
    TWinRoller *WinRoller = nullptr;
    ::FormStorage FormStorage{this, FRegistry};
};
