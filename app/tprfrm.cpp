// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tprfrm.h"

#include "app/DropInstall.h"
#include "app/TrayLife.h"
#include "app/TrayMenu.h"
#include "app/pages/AboutPage.h"
#include "app/pages/FontsPage.h"
#include "app/pages/InformationPage.h"
#include "app/pages/OptionsPage.h"
#include "components/WinRoll.h"
#include "core/fonts/FaceSource.h"
#include "core/help/HelpFile.h"
#include "core/registry/FontsRegistry.h"
#include "core/registry/Registry.h"
#include "core/registry/UserRegistry.h"
#include "core/settings/Settings.h"
#include "core/system/WindowSystem.h"
#include "fonts/FontLibrary.h"
#include "viewer/FontFileLookup.h"
#include "widgets/Application.h"
#include "widgets/ContextHelp.h"
#include "widgets/Controls.h"
#include "widgets/HelpWindow.h"
#include "widgets/StatusLine.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Controls;

namespace {

QString helpHint()
{
    return TfrmMain::tr("For Help, press F1");
}

} // namespace

TfrmMain::TfrmMain(UserRegistry &hkcu, FontLibrary &library, const FaceSource &faces, const WindowSystem &windows,
                   const ProgramLauncher &launcher)
    : FRegistry(hkcu), FLibrary(library), FFaces(faces), FWindows(windows), FFonts(library),
      FViewer(faces, launcher, windows), FInstaller(library.fontFiles(), Registry::userFontsFolder())
{
    Application::instance()->useInstalledDefaultFont(faces);
    Application::instance()->setMainWindow(this);
    const QIcon icon = programIcon();
    setWindowIcon(icon);
    FTray = new TrayLife(*this, icon, FWindows);
    FFonts.setFavourites(FFavourites, picture("favourite"));
    // The window's first text makes Qt read the whole font collection, which takes a while with
    // thousands of fonts: a program that starts in the tray shows its icon there first.
    if (FormStorage.readStartupValues().trayActive)
        FTray->showIconFirst();
    createControls();
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    hide();
    writeStoredStates(FormStorage::Moment::Destruction);
    FormDestroy();
}

// --- Composition ---

void TfrmMain::createControls()
{
    createWindowFrame();
    createPages();
    pomTray = new TrayMenu(FFonts, FLibrary, this);
    createComponents();
    // The controls' values at creation come from the settings table, before any handler is bound.
    FormStorage.bind(storedControls());
    FormStorage.setDefaults();
    passSelectorSize();
    bindHandlers();
}

void TfrmMain::createWindowFrame()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Typorama"));
    resize(242, 449);
    setFont(faceFont(FFaces, QStringLiteral("MS Sans Serif"), 11));
    setStatusTip(helpHint());
    setProperty("helpContext", 70);
    setAcceptDrops(true); // font files dropped on the window are installed

    auto *client = new QVBoxLayout(clientArea());
    client->setContentsMargins(0, 0, 0, 0);
    client->setSpacing(0);
    pnlWindow = make<QWidget>(clientArea(), "pnlWindow");
    client->addWidget(pnlWindow, 1);
    stbMain = new StatusLine(helpHint(), clientArea());
    client->addWidget(stbMain);

    auto *around = new QVBoxLayout(pnlWindow);
    around->setContentsMargins(4, 4, 4, 4);
    pgcSelector = make<QTabWidget>(pnlWindow, "pgcSelector");
    pgcSelector->setTabPosition(QTabWidget::South);
    //: The accessible name of the tab widget that holds the window's pages.
    pgcSelector->setAccessibleName(tr("Pages"));
    around->addWidget(pgcSelector);
}

void TfrmMain::createPages()
{
    tbsOptions = new OptionsPage(pgcSelector);
    tbsSelector = new FontsPage(FFonts, FLibrary, FViewer, FFaces, FInstaller, FFavourites, pgcSelector);
    tbsInformation = new InformationPage(FFaces, FCodePages, FLibrary, pgcSelector);
    tbsAbout = new AboutPage(pgcSelector);
    for (Page *page : pages())
        pgcSelector->addTab(page, page->caption());
    pgcSelector->setCurrentWidget(tbsAbout); // as designed; start-up shows the Fonts page
}

QList<Page *> TfrmMain::pages() const
{
    return {tbsSelector, tbsInformation, tbsOptions, tbsAbout};
}

QList<StoredControl> TfrmMain::storedControls() const
{
    QList<StoredControl> controls{{Settings::Roller, WinRoller, "roller"}};
    for (const Page *page : pages())
        controls += page->storedControls();
    return controls;
}

void TfrmMain::createComponents()
{
    FTray->attach(pomTray);
    WinRoller = new TWinRoller(this);
    WinRoller->setObjectName(QStringLiteral("WinRoller"));
    WinRoller->WriteEnabled(true);
    WinRoller->WriteRemainHeight(0);
}

void TfrmMain::bindHandlers()
{
    for (Page *page : pages())
        page->bindHandlers();
    pnlWindow->installEventFilter(this);
    connect(pgcSelector, &QTabWidget::currentChanged, this, &TfrmMain::pgcSelectorChange);
    connect(tbsSelector, &FontsPage::hovered, stbMain, &StatusLine::showName);
    connect(tbsSelector, &FontsPage::filtered, stbMain, &StatusLine::showSummary);
    connect(&FLibrary, &FontLibrary::measuringFinished, tbsSelector, &FontsPage::measuringFinished);
    connect(tbsOptions, &OptionsPage::selectorSizeChanged, this, &TfrmMain::passSelectorSize);
    connect(tbsOptions, &OptionsPage::remeasureDue, tbsSelector, &FontsPage::remeasureIfSizeChanged);
    connect(tbsOptions, &OptionsPage::sampleScrollBarToggled, tbsSelector, &FontsPage::ckbSampleHorizScrollClick);
    connect(tbsOptions, &OptionsPage::topMostToggled, this, &TfrmMain::ckbTopMostClick);
    connect(tbsOptions, &OptionsPage::hintsToggled, this, &TfrmMain::ckbStatusbarClick);
    connect(tbsOptions, &OptionsPage::aboutTabToggled, this, &TfrmMain::ckbEnableAboutClick);
    connect(tbsAbout, &AboutPage::helpRequested, this, &TfrmMain::tbbOpenHelpClick);
    connect(pomTray, &TrayMenu::openChosen, FTray, &TrayLife::open);
    connect(pomTray, &TrayMenu::exitChosen, this, &TfrmMain::pitExitAppClick);
    connect(pomTray, &TrayMenu::chosen, tbsSelector, &FontsPage::selectFace);
    // The window comes back above the others when it should be.
    connect(Application::instance(), &Application::restored, this, &TfrmMain::ckbTopMostClick);
    setKeyboardMoveResize([this](bool resize) { FWindows.startKeyboardMoveResize(winId(), resize); });
    setWindowManagerCheck([this] { return FWindows.hasWindowManager(); });
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &TfrmMain::showContextHelp);
}

// --- Life cycle ---

// A box that waits for an answer (a failed write of the Exit the user chose) is closed first:
// nobody may be there to answer it.
void TfrmMain::closeUnattended()
{
    FUnattended = true;
    if (QWidget *box = QApplication::activeModalWidget())
        box->close();
    close();
}

void TfrmMain::endUnattended()
{
    FUnattended = true;
    writeStoredStates(FormStorage::Moment::Destruction);
    FormDestroy();
}

// A failure nobody may be there to answer (a quit signal, the end of the session) goes to
// standard error, and to the desktop's notifications where it has a service for them; a box would
// keep the program, and the session's end, waiting for ever.
void TfrmMain::reportError(const QString &error)
{
    if (!FUnattended) {
        QMessageBox::critical(this, Application::instance()->title(), error);
        return;
    }
    qWarning("%s", qPrintable(error));
    const QString notifier = QStandardPaths::findExecutable(QStringLiteral("notify-send"));
    if (!notifier.isEmpty())
        QProcess::startDetached(notifier,
                                {QStringLiteral("--app-name=Typorama"), Application::instance()->title(), error});
}

void TfrmMain::writeStoredStates(FormStorage::Moment moment)
{
    QString error;
    if (!FormStorage.write(moment, &error))
        reportError(error);
}

// The session manager asks before a logout whether the program may end: the close query of the
// session's end. The program may always end; the stored states are written now, for the session
// may end it with a signal.
void TfrmMain::commitSessionData()
{
    const QScopedValueRollback unattended(FUnattended, true); // a cancelled logout leaves the user here
    writeStoredStates(FormStorage::Moment::CloseQuery);
}

void TfrmMain::FormCreate()
{
    Application *app = Application::instance();
    app->setHelpFile(HelpFile::locate(QCoreApplication::applicationDirPath()));
    connect(app, &Application::minimized, this, [this] {
        if (tbsOptions->minimizeToTray())
            FTray->moveIntoTray();
    });
    connect(app, &QGuiApplication::commitDataRequest, this, &TfrmMain::commitSessionData);
    chooseWindowFont();

    // The catalogue is being built on a thread of its own (FontLibrary::build); the list fills
    // and selects its first family when it comes.
    pgcSelector->blockSignals(true);
    pgcSelector->setCurrentWidget(tbsSelector);
    pgcSelector->blockSignals(false);

    QString fontsFolder;
    QString error;
    // A damaged fonts folder value is reported; start-up goes on, so that the program still ends
    // up where the user can reach it.
    if (!FontFileLookup::ReadFontsFolder(FRegistry, &fontsFolder, &error))
        QMessageBox::critical(this, app->title(), error);
    FViewer.setFontsFolder(fontsFolder);
    const FormStorage::StartupValues stored = FormStorage.readStartupValues();
    setGeometry(stored.rect);
    if (stored.trayActive) {
        setWindowState(windowState() | Qt::WindowMinimized);
        FTray->icon()->show();
    }

    FFirstRestore = connect(app, &Application::restored, this, &TfrmMain::FirstRestore);
    FTray->minimizeOrOpen();
}

void TfrmMain::chooseWindowFont()
{
    FontsRegistry hklm(FFaces);
    if (FontFileLookup::FontIsRegistered(hklm, QStringLiteral("Tahoma"))) {
        FFaces.letToolkitDraw({QStringLiteral("Tahoma")});
        QFont tahoma = font();
        tahoma.setFamily(QStringLiteral("Tahoma"));
        setFont(tahoma);
        // Labels are as wide as their captions, which the new face changes.
        for (QLabel *label : findChildren<QLabel *>())
            label->adjustSize();
    }
    tbsAbout->applyWindowFont();
}

void TfrmMain::FirstRestore()
{
    showNormal();
    raise();
    activateWindow();
    if (!FShown) {
        FShown = true;
        FormStorage.apply();
        passSelectorSize();
        FormShow();
    }
    disconnect(FFirstRestore);
}

void TfrmMain::FormShow()
{
    pgcSelectorChange();
    ckbTopMostClick();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    writeStoredStates(FormStorage::Moment::CloseQuery);
    event->accept();
    QCoreApplication::quit();
}

void TfrmMain::FormDestroy()
{
    QString error;
    if (!FormStorage.writeDirectValues(FTray->icon()->isVisible(), &error))
        reportError(error);
}

void TfrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DropInstall::droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent *event)
{
    const QStringList files = DropInstall::droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    FDrops.install(files);
}

// The names drawn while the window showed are given back; the tray's menu draws few.
void TfrmMain::hideEvent(QHideEvent *event)
{
    FLibrary.release();
    FramedWindow::hideEvent(event);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pnlWindow && event->type() == QEvent::Resize)
        pnlWindowResize();
    return FramedWindow::eventFilter(watched, event);
}

// --- The pages and the status bar ---

// A page learns what it shows from the others as it is entered.
void TfrmMain::pgcSelectorChange()
{
    QWidget *page = pgcSelector->currentWidget();
    if (page == tbsSelector) {
        // The sample's size field is repaired where the sample shows and takes its size.
        if (tbsOptions->standardFont())
            tbsOptions->repairSampleSize();
        tbsSelector->setOptions({tbsOptions->standardFont(), tbsOptions->listShowsSample(),
                                 pointsToPixels(*this, tbsOptions->sampleSize()), tbsOptions->sampleColor()});
    } else if (page == tbsInformation) {
        tbsInformation->setFace(tbsSelector->selectedFace());
    }
    static_cast<Page *>(page)->enter();
}

void TfrmMain::pnlWindowResize()
{
    static_cast<Page *>(pgcSelector->currentWidget())->layOut();
}

// The list and QuickView draw their names at the selector size from their next measuring on.
void TfrmMain::passSelectorSize()
{
    const int pixels = pointsToPixels(*this, tbsOptions->selectorSize());
    tbsSelector->setSelectorPixelSize(pixels);
    pomTray->setPixelSize(pixels);
}

void TfrmMain::showContextHelp()
{
    // The pop-up stands at the top-left corner of the client area of the control that carries
    // the help context.
    const QWidget *carrier = ContextHelp::carrier(focusWidget() ? focusWidget() : this);
    if (!carrier)
        return;
    const QPoint corner = carrier == this ? mapToGlobal(clientRect().topLeft()) : carrier->mapToGlobal(QPoint(0, 0));
    ContextHelp::showPopup(Application::instance()->helpFile(), ContextHelp::helpContext(carrier), corner);
}

// The window stays above all others through the window manager's "above" state, set on the live
// window. (Qt's stays-on-top flag would do it too, but its change makes Qt create the native window
// anew when the window is next hidden.) The help window goes with it, or it would open behind the
// window it explains. Without a window manager nothing keeps a window above; the tray watch raises
// it instead.
void TfrmMain::ckbTopMostClick()
{
    FWindows.keepAbove(winId(), tbsOptions->topMost());
    FTray->setKeptAbove(tbsOptions->topMost());
    if (FHelpWindow)
        FWindows.keepAbove(FHelpWindow->winId(), tbsOptions->topMost());
}

void TfrmMain::ckbStatusbarClick()
{
    stbMain->setVisible(tbsOptions->showHints());
}

// The About tab, the last, comes and goes rather than hides: screen readers go on reporting a hidden
// tab as showing.
void TfrmMain::ckbEnableAboutClick()
{
    const bool shown = tbsOptions->showAboutTab();
    const int index = pgcSelector->indexOf(tbsAbout);
    if (shown && index < 0) {
        pgcSelector->addTab(tbsAbout, tbsAbout->caption());
    } else if (!shown && index >= 0) {
        if (pgcSelector->currentWidget() == tbsAbout)
            pgcSelector->setCurrentWidget(tbsSelector);
        pgcSelector->removeTab(index);
    }
}

// One help window, raised again when it is open already.
void TfrmMain::tbbOpenHelpClick()
{
    if (!FHelpWindow) {
        FHelpWindow = new HelpWindow(this);
        FHelpWindow->setWindowTitle(tr("%1 Help").arg(windowTitle()));
        ckbTopMostClick();
    }
    FHelpWindow->showContents(Application::instance()->helpFile());
}

void TfrmMain::openWindow()
{
    FTray->open();
}

void TfrmMain::pitExitAppClick()
{
    close();
}
