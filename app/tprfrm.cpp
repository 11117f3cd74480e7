// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tprfrm.h"

#include "app/ExportedTrayMenu.h"
#include "app/QuickView.h"
#include "app/pages/AboutPage.h"
#include "app/pages/FontsPage.h"
#include "app/pages/InformationPage.h"
#include "app/pages/OptionsPage.h"
#include "components/WinRoll.h"
#include "core/fonts/FaceSource.h"
#include "core/frame/WindowPlacement.h"
#include "core/help/HelpFile.h"
#include "core/registry/FontsRegistry.h"
#include "core/registry/Registry.h"
#include "core/registry/UserRegistry.h"
#include "core/settings/Settings.h"
#include "core/system/WindowSystem.h"
#include "core/text/ShortList.h"
#include "fonts/FontLibrary.h"
#include "platform/StatusNotifierWatch.h"
#include "viewer/FontFileLookup.h"
#include "widgets/Application.h"
#include "widgets/ContextHelp.h"
#include "widgets/Controls.h"
#include "widgets/HelpWindow.h"
#include "widgets/PaintWait.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Controls;

namespace {

QString helpHint()
{
    return TfrmMain::tr("For Help, press F1");
}

// How often the program looks whether a tray has come or gone.
constexpr int kTrayWatchMs = 1000;

// How long the start waits at most for the tray to take the icon and for its painting.
constexpr std::chrono::milliseconds kTrayIconWait{250};

// A value that is missing, or stored with another type than a 32-bit number, keeps its default.
int readStartupValue(const Registry &registry, Settings::Id id)
{
    const QString name = Settings::valueName(id);
    if (!registry.valueExists(name))
        return Settings::fallback(id);
    return registry.readInteger(name).value_or(Settings::fallback(id));
}

} // namespace

TfrmMain::TfrmMain(UserRegistry &hkcu, FontLibrary &library, const FaceSource &faces, const WindowSystem &windows,
                   const ProgramLauncher &launcher)
    : FRegistry(hkcu), FLibrary(library), FFaces(faces), FWindows(windows), FFonts(library),
      FViewer(faces, launcher, windows), FInstaller(library.fontFiles(), Registry::userFontsFolder())
{
    Application::instance()->useInstalledDefaultFont(faces);
    Application::instance()->setMainWindow(this);
    createIcons();
    FFonts.setFavourites(FFavourites, picture("favourite"));
    showTrayIconFirst();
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

void TfrmMain::createIcons()
{
    const QIcon icon = programIcon();
    setWindowIcon(icon);
    RxTrayIcon = new QSystemTrayIcon(icon, this);
    RxTrayIcon->setObjectName(QStringLiteral("RxTrayIcon"));
    RxTrayIcon->setToolTip(QStringLiteral("Typorama"));
}

void TfrmMain::createControls()
{
    createWindowFrame();
    createPages();
    createMenus();
    createComponents();
    // The controls' values at creation come from the settings table, before any handler is bound.
    FormStorage.bind(storedControls());
    FormStorage.setDefaults();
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
    stbMain = make<QStatusBar>(clientArea(), "stbMain");
    stbMain->setFixedHeight(19);
    stbMain->setSizeGripEnabled(false);
    setHint(stbMain, helpHint());
    stbMainPanel = make<QLabel>(stbMain, "stbMainPanel");
    stbMainPanel->setText(helpHint());
    stbMain->addWidget(stbMainPanel, 1);
    client->addWidget(stbMain);

    auto *around = new QVBoxLayout(pnlWindow);
    around->setContentsMargins(4, 4, 4, 4);
    pgcSelector = make<QTabWidget>(pnlWindow, "pgcSelector");
    pgcSelector->setTabPosition(QTabWidget::South);
    //: The accessible name of the tab widget that holds the window's pages.
    pgcSelector->setAccessibleName(tr("Pages"));
    around->addWidget(pgcSelector);
}

// The Options page comes first: the Fonts page draws as it says.
void TfrmMain::createPages()
{
    tbsOptions = new OptionsPage(pgcSelector);
    tbsSelector = new FontsPage(FFonts, FDelegate, *tbsOptions, FViewer, FFaces, FInstaller, FFavourites, pgcSelector);
    tbsInformation = new InformationPage(FFaces, FCodePages, FLibrary, *tbsSelector, pgcSelector);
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

void TfrmMain::createMenus()
{
    pomTray = make<QMenu>(this, "pomTray");
    pitOpenApp = pomTray->addAction(tr("&Open"));
    pitOpenApp->setObjectName(QStringLiteral("pitOpenApp"));
    mitQuickView = new QuickView(FFonts, FDelegate, FLibrary, pomTray);
    pomTray->addMenu(mitQuickView);
    pomTray->addSeparator()->setObjectName(QStringLiteral("N2"));
    pitExitApp = pomTray->addAction(tr("E&xit"));
    pitExitApp->setObjectName(QStringLiteral("pitExitApp"));
    makeDefaultItem(pitOpenApp);
    pomTrayExported = new ExportedTrayMenu(FFonts, pitOpenApp, pitExitApp, this);
}

void TfrmMain::createComponents()
{
    attachTrayMenu();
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
    connect(tbsSelector, &FontsPage::hovered, this, &TfrmMain::showHoveredName);
    connect(tbsSelector, &FontsPage::filtered, this, &TfrmMain::showFilterSummary);
    connect(&FLibrary, &FontLibrary::measuringFinished, tbsSelector, &FontsPage::measuringFinished);
    connect(tbsOptions, &OptionsPage::selectorSizeChanged, tbsSelector, &FontsPage::selectorSizeChanged);
    connect(tbsOptions, &OptionsPage::remeasureDue, tbsSelector, &FontsPage::remeasureIfSizeChanged);
    connect(tbsOptions, &OptionsPage::sampleScrollBarToggled, tbsSelector, &FontsPage::ckbSampleHorizScrollClick);
    connect(tbsOptions, &OptionsPage::topMostToggled, this, &TfrmMain::ckbTopMostClick);
    connect(tbsOptions, &OptionsPage::hintsToggled, this, &TfrmMain::ckbStatusbarClick);
    connect(tbsOptions, &OptionsPage::aboutTabToggled, this, &TfrmMain::ckbEnableAboutClick);
    connect(tbsAbout, &AboutPage::helpRequested, this, &TfrmMain::tbbOpenHelpClick);
    connect(pomTray, &QMenu::aboutToShow, this, &TfrmMain::pomTrayPopup);
    // QuickView's items stand for rows of the catalogue they were measured from: a new catalogue
    // waits while they show. The faces QuickView drew are given back a while after it closes over
    // a hidden window, as the window's are when it hides, unless the menu or the window shows again
    // meanwhile: a QuickView opened again soon draws from them.
    connect(pomTray, &QMenu::aboutToShow, &FTrayRest, qOverload<>(&QTimer::stop));
    connect(pomTray, &QMenu::aboutToHide, this, [this] {
        FLibrary.holdSwaps(false);
        if (!isVisible())
            FTrayRest.start();
    });
    FTrayRest.setSingleShot(true);
    FTrayRest.setInterval(std::chrono::seconds(10));
    connect(&FTrayRest, &QTimer::timeout, this, [this] {
        if (!isVisible())
            FLibrary.release();
    });
    connect(pitOpenApp, &QAction::triggered, this, &TfrmMain::pitOpenAppClick);
    connect(pitExitApp, &QAction::triggered, this, &TfrmMain::pitExitAppClick);
    bindTray();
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
    writeDirectValues();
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
    connect(app, &Application::hintChanged, this, &TfrmMain::HandleHint);
    connect(app, &Application::minimized, this, &TfrmMain::HandleMinimize);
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
    const StartupValues stored = readStartupValues();
    setGeometry(stored.rect);
    if (stored.trayActive) {
        setWindowState(windowState() | Qt::WindowMinimized);
        RxTrayIcon->show();
    }

    FFirstRestore = connect(app, &Application::restored, this, &TfrmMain::FirstRestore);
    minimizeOrOpen();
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

TfrmMain::StartupValues TfrmMain::readStartupValues()
{
    const bool opened = FRegistry.openKey(Settings::kProgramKey, false);
    // A missing key gives every default.
    const auto read = [&](Settings::Id id) {
        return opened ? readStartupValue(FRegistry, id) : Settings::fallback(id);
    };
    const StartupValues values{read(Settings::TrayActive) != 0,
                               WindowPlacement::fromStored(read(Settings::X), read(Settings::Y), read(Settings::Width),
                                                           read(Settings::Height))};
    FRegistry.closeKey();
    return values;
}

void TfrmMain::FirstRestore()
{
    showNormal();
    raise();
    activateWindow();
    if (!FShown) {
        FShown = true;
        FormStorage.apply();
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
    writeDirectValues();
}

void TfrmMain::writeDirectValues()
{
    const QRect r = geometry();
    const int numbers[] = {RxTrayIcon->isVisible(), r.x(), r.y(), r.width(), r.height()};
    static_assert(std::size(numbers) == std::size(Settings::kDirectValues));
    QString error;
    bool written = FRegistry.openKey(Settings::kProgramKey, true, &error);
    for (size_t i = 0; written && i < std::size(numbers); ++i)
        written = FRegistry.writeInteger(Settings::valueName(Settings::kDirectValues[i]), numbers[i], &error);
    // The five values are saved together: all of them, or, with the error reported, none.
    if (!written || !FRegistry.save(&error))
        reportError(error);
}

namespace {

QString installTitle()
{
    return TfrmMain::tr("Install Fonts");
}

// The local files among dropped things.
QStringList droppedFiles(const QMimeData *data)
{
    QStringList files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

void TfrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent *event)
{
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    installDroppedFonts(files);
}

// One question for all the files; then one message says where each went, or why it stayed. The
// files are read and copied on a thread of their own, one at a time, while the window goes on
// answering; a drop while one is being installed waits its turn. The list follows the new files,
// as it follows every change of the installed fonts.
void TfrmMain::installDroppedFonts(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names.append(QFileInfo(file).fileName());
    const QString question = tr("Install into %1?\n\n%2").arg(FInstaller.folder(), shortList(names));
    if (plainBox(this, QMessageBox::Question, installTitle(), question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    FDropsWaiting.append(files);
    if (!FDropInstall.joinable())
        installNextDrop();
}

void TfrmMain::installNextDrop()
{
    FDropInstall = std::jthread([this, files = FDropsWaiting.takeFirst()] {
        QStringList outcomes;
        for (const QString &file : files) {
            QString error;
            const std::optional<QString> copy = FInstaller.install(file, &error);
            outcomes.append(copy ? tr("Installed %1 as %2").arg(QFileInfo(file).fileName(), *copy)
                                 : tr("%1 It was left alone.").arg(error));
        }
        QMetaObject::invokeMethod(
            this, [this, outcomes] { reportDrop(outcomes); }, Qt::QueuedConnection);
    });
}

void TfrmMain::reportDrop(const QStringList &outcomes)
{
    FDropInstall.join();
    FDropInstall = {};
    if (!FDropsWaiting.isEmpty())
        installNextDrop();
    plainBox(this, QMessageBox::Information, installTitle(), shortList(outcomes));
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

void TfrmMain::pgcSelectorChange()
{
    static_cast<Page *>(pgcSelector->currentWidget())->enter();
}

void TfrmMain::pnlWindowResize()
{
    static_cast<Page *>(pgcSelector->currentWidget())->layOut();
}

int TfrmMain::selectorPixelSize() const
{
    return pointsToPixels(*this, tbsOptions->selectorSize());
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

void TfrmMain::HandleHint()
{
    showStatus(Application::instance()->hint());
}

// A filter that asks nothing leaves the panel to the hints.
void TfrmMain::showFilterSummary(const QString &summary)
{
    showStatus(summary.isEmpty() ? Application::instance()->hint() : summary);
}

void TfrmMain::showStatus(const QString &text)
{
    QFont normal = stbMainPanel->font();
    normal.setBold(false);
    normal.setItalic(false);
    normal.setUnderline(false);
    normal.setStrikeOut(false);
    stbMainPanel->setFont(normal);
    stbMainPanel->setText(text);
}

// The name under the pointer stands in bold, apart from the hints.
void TfrmMain::showHoveredName(const QString &name)
{
    QFont bold = stbMainPanel->font();
    bold.setBold(true);
    stbMainPanel->setFont(bold);
    stbMainPanel->setText(name);
}

// The window stays above all others through the window manager's "above" state, set on the live
// window. (Qt's stays-on-top flag would do it too, but its change makes Qt create the native window
// anew when the window is next hidden.) The help window goes with it, or it would open behind the
// window it explains. Without a window manager nothing keeps a window above; the tray watch raises
// it instead.
void TfrmMain::ckbTopMostClick()
{
    FWindows.keepAbove(winId(), tbsOptions->topMost());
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

// --- Life in the tray: minimising into it, opening from it, and the taskbar as the way back when
// there is no tray ---

// The window's first text makes Qt read the whole font collection, which takes a while with
// thousands of fonts. A program that starts in the tray shows its icon there before the window is
// made, so that the user sees at once that it runs.
void TfrmMain::showTrayIconFirst()
{
    if (!readStartupValues().trayActive)
        return;
    const QWidgetList before = QApplication::topLevelWidgets();
    RxTrayIcon->show();
    QWidgetList icon = QApplication::topLevelWidgets();
    icon.removeIf([&](QWidget *widget) { return before.contains(widget); });
    PaintWait::untilPainted(icon, kTrayIconWait);
}

// A StatusNotifierItem host (KDE Plasma, GNOME's AppIndicator extension, the panels of XFCE and
// LXQt) takes the tray menu over D-Bus, where Qt exports it as a platform menu of its own, and
// draws it itself from its labels: there QuickView gets its families as plain items, and the menu
// the program draws, with QuickView in its faces, shows on the host's ContextMenu. An XEmbed tray
// shows the menu the program draws. Qt chooses between them once, as the icon is made.
void TfrmMain::attachTrayMenu()
{
    RxTrayIcon->setContextMenu(pomTrayExported);
    if (pomTrayExported->platformMenu()) {
        FTrayHost = new StatusNotifierWatch(this);
        pomTrayExported->followFonts();
        connect(pomTrayExported, &ExportedTrayMenu::chosen, tbsSelector, &FontsPage::selectFace);
        connect(pomTrayExported, &QMenu::aboutToShow, &FLibrary, &FontLibrary::followInstalledFonts);
        return;
    }
    RxTrayIcon->setContextMenu(pomTray);
    delete std::exchange(pomTrayExported, nullptr);
}

void TfrmMain::bindTray()
{
    connect(RxTrayIcon, &QSystemTrayIcon::activated, this, &TfrmMain::RxTrayIconActivate);
    connect(mitQuickView, &QuickView::chosen, tbsSelector, &FontsPage::selectFace);
    // Any restore, from the tray or the taskbar, ends the wish to live in the tray. The window
    // comes back above the others when it should be.
    connect(Application::instance(), &Application::restored, this, [this] {
        FTrayWanted = false;
        FInPlaceOfTray = false;
        ckbTopMostClick();
    });
    auto *watch = new QTimer(this);
    watch->setObjectName(QStringLiteral("trayWatch"));
    connect(watch, &QTimer::timeout, this, &TfrmMain::followTray);
    watch->start(kTrayWatchMs);
}

// A double click on an XEmbed tray's icon chooses the menu's default item, Open, and a single
// left click does nothing. A StatusNotifierItem host knows no double click: its Activate, the left
// click, opens. Its ContextMenu asks for the menu the program draws, at the pointer; an XEmbed tray
// has shown it already.
void TfrmMain::RxTrayIconActivate(QSystemTrayIcon::ActivationReason reason)
{
    const bool open = reason == QSystemTrayIcon::DoubleClick || (reason == QSystemTrayIcon::Trigger && pomTrayExported);
    if (open && pitOpenApp->isEnabled())
        pitOpenApp->trigger();
    else if (reason == QSystemTrayIcon::Context && !pomTray->isVisible())
        pomTray->popup(QCursor::pos());
}

void TfrmMain::HandleMinimize()
{
    if (!tbsOptions->minimizeToTray())
        return;
    FTrayWanted = true;
    RxTrayIcon->show();
    followTray();
}

// The window hides in the tray only while there is a tray to open it from; otherwise it stays,
// or comes back, minimised in the taskbar, and moves into the tray once one appears. A panel or a
// window manager that restarts takes the tray away for a moment, and the icon comes back with it.
void TfrmMain::followTray()
{
    if (tbsOptions->topMost() && isVisible() && !isMinimized() && !FWindows.hasWindowManager())
        raiseWithOwnWindows();
    if (!FTrayWanted)
        return;
    const bool trayThere = isTrayThere();
    if (trayThere && isVisible() && (isMinimized() || FInPlaceOfTray)) {
        FInPlaceOfTray = false;
        RxTrayIcon->show();
        hide();
    } else if (!trayThere && !isVisible()) {
        if (FWindows.hasWindowManager())
            showMinimized();
        else
            standInForTray();
    }
}

// Qt asks for a StatusNotifierItem host over a connection to the bus of its own, made for each
// question; the watch of the host's service answers from what the bus told.
bool TfrmMain::isTrayThere() const
{
    return FTrayHost ? FTrayHost->isThere() : QSystemTrayIcon::isSystemTrayAvailable();
}

// Without a window manager nobody keeps the window's boxes and help window above it but the
// program itself.
void TfrmMain::raiseWithOwnWindows()
{
    raise();
    for (QWidget *owned : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (owned->isWindow() && owned->isVisible())
            owned->raise();
    }
}

// Without a window manager a minimised window would show as it is, so the window opens in the
// tray's place, and goes back into the tray once one appears.
void TfrmMain::standInForTray()
{
    pitOpenAppClick();
    FTrayWanted = true;
    FInPlaceOfTray = true;
}

// Minimises the application. Without a window manager nothing keeps a minimised window out of
// sight: the X server shows it as it is, the user has it before them, and so it opens as Open opens
// it, with its first show and no wish to move into a tray that may appear later.
void TfrmMain::minimizeOrOpen()
{
    if (FWindows.hasWindowManager())
        Application::instance()->minimize();
    else
        pitOpenAppClick();
}

// The QuickView submenu lists the font list's rows as they are when it opens, at the selector size
// of that moment. The look for fonts installed meanwhile that no notification told gives the next
// opening its rows.
void TfrmMain::pomTrayPopup()
{
    pomTray->setActiveAction(pitOpenApp); // the default item, ready for Enter
    FLibrary.holdSwaps(true);
    FLibrary.followInstalledFonts();
}

void TfrmMain::pitOpenAppClick()
{
    Application::instance()->restore();
    RxTrayIcon->hide();
}

void TfrmMain::pitExitAppClick()
{
    close();
}
