// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/FormStorage.h"
#include "core/fonts/FontInstaller.h"
#include "core/settings/Favourites.h"
#include "fonts/FaceNameDelegate.h"
#include "fonts/FontListModel.h"
#include "platform/LocaleCodePages.h"
#include "viewer/ViewerSession.h"
#include "widgets/FramedWindow.h"

#include <QMetaObject>
#include <QSystemTrayIcon>
#include <QTimer>

#include <thread>

class AboutPage;
class ExportedTrayMenu;
class FaceSource;
class FontLibrary;
class FontsPage;
class HelpWindow;
class InformationPage;
class OptionsPage;
class Page;
class ProgramLauncher;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTabWidget;
class QuickView;
class StatusNotifierWatch;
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
    void openWindow() { pitOpenAppClick(); }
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
    void createIcons();
    void createControls();
    void createWindowFrame();
    void createPages();
    void createMenus();
    void createComponents();
    void bindHandlers();
    QList<Page *> pages() const;

    // Life cycle.
    struct StartupValues {
        bool trayActive;
        QRect rect;
    };
    void FormCreate();
    void chooseWindowFont();
    StartupValues readStartupValues();
    void FirstRestore();
    void FormShow();
    void FormDestroy();
    void writeDirectValues();
    void writeStoredStates(FormStorage::Moment moment);
    void commitSessionData();
    void reportError(const QString &error);

    // The tray.
    void showTrayIconFirst();
    void attachTrayMenu();
    void bindTray();
    void RxTrayIconActivate(QSystemTrayIcon::ActivationReason reason);
    void followTray();
    bool isTrayThere() const;
    void minimizeOrOpen();
    void standInForTray();
    void raiseWithOwnWindows();

    int selectorPixelSize() const;
    void showContextHelp();

    // Handlers.
    void pnlWindowResize();
    void pgcSelectorChange();
    void showHoveredName(const QString &name);
    void showFilterSummary(const QString &summary);
    void showStatus(const QString &text);
    void ckbTopMostClick();
    void ckbStatusbarClick();
    void ckbEnableAboutClick();
    void tbbOpenHelpClick();
    void pomTrayPopup();
    void pitOpenAppClick();
    void pitExitAppClick();
    void HandleHint();
    void HandleMinimize();
    void installDroppedFonts(const QStringList &files);
    void installNextDrop();
    void reportDrop(const QStringList &outcomes);

    UserRegistry &FRegistry;
    FontLibrary &FLibrary;
    const FaceSource &FFaces;
    const WindowSystem &FWindows;
    LocaleCodePages FCodePages;
    Favourites FFavourites{FRegistry};
    FontListModel FFonts;
    FaceNameDelegate FDelegate{FFonts, FLibrary, [this] { return selectorPixelSize(); }};
    ViewerSession FViewer;
    FontInstaller FInstaller;         // into the user's fonts folder; used by FDropInstall's thread too
    QList<QStringList> FDropsWaiting; // the files of drops asked for, to install one drop after another
    std::jthread FDropInstall;        // installs a drop's files; joined on the GUI thread, or as the window goes
    bool FShown = false;
    bool FUnattended = false;    // the program ends with nobody to answer a box
    bool FTrayWanted = false;    // the window was minimised to live in the tray
    bool FInPlaceOfTray = false; // and shows only while that tray is away
    QMetaObject::Connection FFirstRestore;
    QTimer FTrayRest; // from the tray menu's closing over a hidden window to the giving back of its faces
    HelpWindow *FHelpWindow = nullptr; // made when help is first asked for

    QWidget *pnlWindow = nullptr;
    QTabWidget *pgcSelector = nullptr;
    FontsPage *tbsSelector = nullptr;
    InformationPage *tbsInformation = nullptr;
    OptionsPage *tbsOptions = nullptr;
    AboutPage *tbsAbout = nullptr;
    QStatusBar *stbMain = nullptr;
    QLabel *stbMainPanel = nullptr;
    QMenu *pomTray = nullptr;
    QAction *pitOpenApp = nullptr;
    QuickView *mitQuickView = nullptr;
    QAction *pitExitApp = nullptr;
    ExportedTrayMenu *pomTrayExported = nullptr; // while a StatusNotifierItem host shows the tray
    StatusNotifierWatch *FTrayHost = nullptr;    // and tells whether that host is there
    QSystemTrayIcon *RxTrayIcon = nullptr;
    TWinRoller *WinRoller = nullptr;
    ::FormStorage FormStorage{this, FRegistry};
};
