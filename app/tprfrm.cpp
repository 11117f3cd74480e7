#include "app/tprfrm.h"

#include "fonts/FaceRenderer.h"
#include "fonts/FontCatalogue.h"
#include "platform/Application.h"
#include "platform/ColorButton.h"
#include "platform/FaceSource.h"
#include "platform/HelpFile.h"
#include "platform/IntegerText.h"
#include "platform/NameComparison.h"
#include "platform/OwnerDrawListBox.h"
#include "platform/Panel.h"
#include "platform/Registry.h"
#include "platform/UrlLabel.h"
#include "viewer/FontFileLookup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QToolButton>

const QString TfrmMain::kProgramKey = QStringLiteral("\\Software\\Quillfen\\Typorama");

namespace {

// The start-up values and their defaults when the key or the value is missing.
struct StartupValue {
    const char *name;
    int fallback;
};
constexpr StartupValue kTrayActive{"RxTrayIcon_Active", 0};
constexpr StartupValue kX{"x", 30};
constexpr StartupValue kY{"y", 30};
constexpr StartupValue kWidth{"width", 230};
constexpr StartupValue kHeight{"height", 430};

// A value that is missing, or stored with another type than a 32-bit number, keeps its default.
int readStartupValue(const Registry &registry, const StartupValue &value)
{
    const QString name = QString::fromLatin1(value.name);
    if (!registry.valueExists(name))
        return value.fallback;
    return registry.readInteger(name).value_or(value.fallback);
}

} // namespace

TfrmMain::TfrmMain(RegistryStore &store, const FaceSource &faces) : FStore(store), FFaces(faces)
{
    Application::instance()->useInstalledDefaultFont(faces);
    Application::instance()->setMainWindow(this);
    createControls();
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    hide();
    FormDestroy();
}

void TfrmMain::FormCreate()
{
    Application *app = Application::instance();
    app->setHelpFile(QCoreApplication::applicationDirPath() + QStringLiteral("/tpr.hlp"));
    connect(app, &Application::hintChanged, this, &TfrmMain::HandleHint);
    connect(app, &Application::minimized, this, &TfrmMain::HandleMinimize);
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

    Registry hkcu(RootKey::CurrentUser, FStore, FFaces);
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
    app->minimize();
}

void TfrmMain::chooseWindowFont()
{
    Registry hklm(RootKey::LocalMachine, FStore, FFaces);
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
    StartupValues values{false, QRect(kX.fallback, kY.fallback, kWidth.fallback, kHeight.fallback)};
    if (!hkcu.openKey(kProgramKey, false))
        return values;
    values.trayActive = readStartupValue(hkcu, kTrayActive) != 0;
    values.rect = QRect(readStartupValue(hkcu, kX), readStartupValue(hkcu, kY), readStartupValue(hkcu, kWidth),
                        readStartupValue(hkcu, kHeight));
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
    Registry registry(RootKey::CurrentUser, FStore, FFaces);
    QString error;
    const QRect r = geometry();
    const std::pair<StartupValue, int> values[] = {
        {kTrayActive, RxTrayIcon->isVisible()}, {kX, r.x()}, {kY, r.y()}, {kWidth, r.width()}, {kHeight, r.height()}};
    // The first value that cannot be written is reported, and the values after it are not written.
    bool written = registry.openKey(kProgramKey, true, &error);
    for (const auto &[value, number] : values)
        written = written && registry.writeInteger(QString::fromLatin1(value.name), number, &error);
    if (!written)
        QMessageBox::critical(nullptr, Application::instance()->title(), error);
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
    const QWidget *carrier = HelpFile::contextCarrier(focusWidget() ? focusWidget() : this);
    if (!carrier)
        return;
    const QPoint corner = carrier == this ? mapToGlobal(clientRect().topLeft()) : carrier->mapToGlobal(QPoint(0, 0));
    HelpFile::showContextPopup(Application::instance()->helpFile(), HelpFile::helpContext(carrier), corner);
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
        cmbSelectorSize->setEditText(QStringLiteral("14"));
    if (!integerFromText(cmbSampleSize->currentText()))
        cmbSampleSize->setEditText(QStringLiteral("24"));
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

// Handlers whose behaviour the pages bring with them.
void TfrmMain::ltbFontsDblClick() {}
void TfrmMain::ckbTopMostClick() {}
void TfrmMain::ckbStatusbarClick() {}
void TfrmMain::ckbEnableAboutClick() {}
void TfrmMain::tbbOpenHelpClick() {}
void TfrmMain::pomListPopup() {}
void TfrmMain::pitViewPrintFontClick(QAction *) {}
