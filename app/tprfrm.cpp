#include "app/tprfrm.h"

#include "core/fonts/FaceSource.h"
#include "core/frame/WindowPlacement.h"
#include "core/help/HelpFile.h"
#include "core/registry/FontsRegistry.h"
#include "core/registry/UserRegistry.h"
#include "core/settings/Settings.h"
#include "core/system/WindowSystem.h"
#include "core/text/IntegerText.h"
#include "core/text/NameComparison.h"
#include "fonts/FaceRenderer.h"
#include "fonts/FontCatalogue.h"
#include "viewer/FontFileLookup.h"
#include "widgets/Application.h"
#include "widgets/ColorButton.h"
#include "widgets/ContextHelp.h"
#include "widgets/HelpWindow.h"
#include "widgets/OwnerDrawListBox.h"
#include "widgets/OwnerDrawMenu.h"
#include "widgets/Panel.h"
#include "widgets/UrlLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QToolButton>

namespace {

// A value that is missing, or stored with another type than a 32-bit number, keeps its default.
int readStartupValue(const Registry &registry, Settings::Id id)
{
    const QString name = Settings::valueName(id);
    if (!registry.valueExists(name))
        return Settings::fallback(id);
    return registry.readInteger(name).value_or(Settings::fallback(id));
}

} // namespace

TfrmMain::TfrmMain(SettingsStore &store, const FaceSource &faces, const FontFiles &fontFiles,
                   const WindowSystem &windows, const ProgramLauncher &launcher)
    : FStore(store), FFaces(faces), FFontFiles(fontFiles), FWindows(windows), FLauncher(launcher)
{
    Application::instance()->useInstalledDefaultFont(faces);
    Application::instance()->setMainWindow(this);
    createIcons();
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
        QMessageBox::critical(nullptr, Application::instance()->title(), error);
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

    SelectorSizeChanged = false;
    FFontList = FontCatalogue::build(FFaces.faceNames(), NameComparison());
    {
        const QSignalBlocker programSelects(ltbFonts);
        ltbFonts->addItems(FFontList);
        if (!FFontList.isEmpty())
            ltbFonts->setCurrentRow(0);
    }
    pgcSelector->blockSignals(true);
    pgcSelector->setCurrentWidget(tbsSelector);
    pgcSelector->blockSignals(false);

    UserRegistry hkcu(FStore);
    QString error;
    // A damaged fonts folder value is reported; start-up goes on, so that the program still ends
    // up where the user can reach it.
    if (!FontFileLookup::ReadFontsFolder(hkcu, &FontsFolder, &error))
        QMessageBox::critical(nullptr, app->title(), error);
    const StartupValues stored = readStartupValues(hkcu);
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
        QFont tahoma = font();
        tahoma.setFamily(QStringLiteral("Tahoma"));
        setFont(tahoma);
        // Labels are as wide as their captions, which the new face changes.
        for (QLabel *label : findChildren<QLabel *>())
            label->adjustSize();
    }
    QFont bold = font();
    bold.setBold(true);
    lblProgramName->setFont(bold);
    for (UrlLabel *link : {urlHomepage, urlEmail}) {
        QFont face = font();
        link->setNormalLook({face, QColor(0x00, 0x00, 0xFF)});
        face.setUnderline(true);
        link->setHighlightLook({face, QColor(0xFF, 0x00, 0x00)});
    }
}

TfrmMain::StartupValues TfrmMain::readStartupValues(Registry &hkcu) const
{
    const bool opened = hkcu.openKey(Settings::kProgramKey, false);
    // A missing key gives every default.
    const auto read = [&](Settings::Id id) { return opened ? readStartupValue(hkcu, id) : Settings::fallback(id); };
    const StartupValues values{read(Settings::TrayActive) != 0,
                               WindowPlacement::fromStored(read(Settings::X), read(Settings::Y), read(Settings::Width),
                                                           read(Settings::Height))};
    hkcu.closeKey();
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
    FFontList.clear();
    mitQuickView->clear();
}

void TfrmMain::writeDirectValues()
{
    const QRect r = geometry();
    const int numbers[] = {RxTrayIcon->isVisible(), r.x(), r.y(), r.width(), r.height()};
    static_assert(std::size(numbers) == std::size(Settings::kDirectValues));
    UserRegistry hkcu(FStore);
    QString error;
    bool written = hkcu.openKey(Settings::kProgramKey, true, &error);
    for (size_t i = 0; written && i < std::size(numbers); ++i)
        written = hkcu.writeInteger(Settings::valueName(Settings::kDirectValues[i]), numbers[i], &error);
    // The five values are saved together: all of them, or, with the error reported, none.
    if (!written || !hkcu.save(&error))
        reportError(error);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == pnlWindow)
            pnlWindowResize();
        else if (watched == pnlStyles)
            pnlStylesResize();
        else if (watched == pnlChar)
            pnlCharResize();
    } else if (event->type() == QEvent::MouseMove && watched == ltbFonts->viewport()) {
        ltbFontsMouseMove(static_cast<QMouseEvent *>(event));
    }
    return FramedWindow::eventFilter(watched, event);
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
    QFont normal = stbMainPanel->font();
    normal.setBold(false);
    normal.setItalic(false);
    normal.setUnderline(false);
    normal.setStrikeOut(false);
    stbMainPanel->setFont(normal);
    stbMainPanel->setText(Application::instance()->hint());
}

void TfrmMain::pgcSelectorChange()
{
    QWidget *page = pgcSelector->currentWidget();
    if (page == tbsSelector)
        enterFontsPage();
    else if (page == tbsInformation)
        enterInformationPage();
    else if (page == tbsOptions)
        enterOptionsPage();
    else if (page == tbsAbout)
        enterAboutPage();
}

void TfrmMain::pnlWindowResize()
{
    QWidget *page = pgcSelector->currentWidget();
    if (page == tbsInformation) {
        layoutInformationPage();
    } else if (page == tbsOptions) {
        grbSelector->setFixedWidth(tbsOptions->width() - 16);
        cmbSelectorSize->move(grbSelector->width() - cmbSelectorSize->width() - 12, cmbSelectorSize->y());
        grbSample->setFixedWidth(grbSelector->width());
        colbtnSampletext->move(grbSample->width() - colbtnSampletext->width() - 12, colbtnSampletext->y());
        cmbSampleSize->move(colbtnSampletext->x(), cmbSampleSize->y());
        grbOther->setFixedWidth(grbSelector->width());
    } else if (page == tbsAbout) {
        bvlAbout1->setFixedWidth(tbsAbout->width() - 2 * bvlAbout1->x());
        for (QWidget *w : {static_cast<QWidget *>(bvlAbout2), static_cast<QWidget *>(bvlAbout3)})
            w->setFixedWidth(bvlAbout1->width());
        tbbOpenHelp->setFixedWidth(bvlAbout1->width());
    }
}

void TfrmMain::enterOptionsPage()
{
    handleSampleControls();
    if (SelectorSizeChanged)
        ltbFonts->recreate();
    SelectorSizeChanged = false;
    // Repairing a field is no edit of the user's.
    const QSignalBlocker repairing(cmbSelectorSize);
    if (!integerFromText(cmbSelectorSize->currentText()))
        cmbSelectorSize->setEditText(Settings::fallbackText(Settings::SelectorSize));
    if (!integerFromText(cmbSampleSize->currentText()))
        cmbSampleSize->setEditText(Settings::fallbackText(Settings::SampleSize));
    pnlWindowResize();
}

void TfrmMain::enterAboutPage()
{
    lblProgramName->setText(windowTitle() + QStringLiteral(" 1.3"));
    lblProgramName->adjustSize();
    lblReleaseDate->setText(QStringLiteral("November 24, 1999"));
    lblReleaseDate->adjustSize();
    pnlWindowResize();
}

void TfrmMain::handleSampleControls()
{
    const bool enabled = !robCustom->isChecked();
    const QList<QWidget *> sampleSettings = {lblSampleSize, cmbSampleSize, lblSampleColor, colbtnSampletext,
                                             ckbSampleHorizScroll};
    for (QWidget *control : sampleSettings)
        control->setEnabled(enabled);
}

void TfrmMain::pitExitAppClick()
{
    close();
}

// The window stays above all others through the window manager's "above" state, set on the live
// window. (Qt's stays-on-top flag would do it too, but its change makes Qt create the native window
// anew when the window is next hidden.) The help window goes with it, or it would open behind the
// window it explains. Without a window manager nothing keeps a window above; the tray watch raises
// it instead.
void TfrmMain::ckbTopMostClick()
{
    FWindows.keepAbove(winId(), ckbTopMost->isChecked());
    if (FHelpWindow)
        FWindows.keepAbove(FHelpWindow->winId(), ckbTopMost->isChecked());
}

void TfrmMain::ckbStatusbarClick()
{
    stbMain->setVisible(ckbStatusbar->isChecked());
}

// Also bound to "Minimize to tray", which re-applies the tab's visibility and does nothing else.
void TfrmMain::ckbEnableAboutClick()
{
    const bool shown = ckbEnableAbout->isChecked();
    if (!shown && pgcSelector->currentWidget() == tbsAbout)
        pgcSelector->setCurrentWidget(tbsSelector);
    pgcSelector->setTabVisible(pgcSelector->indexOf(tbsAbout), shown);
}

// One help window, raised again when it is open already.
void TfrmMain::tbbOpenHelpClick()
{
    if (!FHelpWindow) {
        FHelpWindow = new HelpWindow(this);
        FHelpWindow->setWindowTitle(windowTitle() + QStringLiteral(" Help"));
        ckbTopMostClick();
    }
    FHelpWindow->showContents(Application::instance()->helpFile());
}
