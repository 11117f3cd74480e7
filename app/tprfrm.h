#pragma once

#include "app/FormStorage.h"
#include "core/fonts/FontFiles.h"
#include "widgets/FramedWindow.h"

#include <QHash>
#include <QIcon>
#include <QMetaObject>
#include <QStringList>

#include <memory>
#include <optional>

class ColorButton;
class WindowSystem;
class FaceSource;
class FaceRenderer;
class HelpWindow;
class OwnerDrawListBox;
class OwnerDrawMenu;
class Panel;
class ProgramLauncher;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QStatusBar;
class QSystemTrayIcon;
class QTabWidget;
class QToolButton;
class Registry;
class SettingsStore;
class Splitter;
class TWinRoller;
class UrlLabel;
struct ViewerCommand;

// The program's main window: four pages (Fonts, Information, Options, About) with their tabs
// along the bottom edge, a status bar for hints, the tray icon and the popup menus.
class TfrmMain : public FramedWindow
{
    Q_OBJECT
public:
    // store holds the user's settings; faces lists the installed fonts, from whose files fontFiles
    // measures and draws; windows tells what the window system does beyond the toolkit; launcher
    // starts the font viewer.
    TfrmMain(SettingsStore &store, const FaceSource &faces, const FontFiles &fontFiles, const WindowSystem &windows,
             const ProgramLauncher &launcher);
    ~TfrmMain() override;

    const QStringList &fontList() const { return FFontList; }
    // Closes the window as close() does, for a quit that nobody at the screen asked for (a quit
    // signal): failures are reported on standard error, not in a box.
    void closeUnattended();
    // Writes what the end of the window object writes, with failures on standard error, where the
    // program ends without it (the X server went away).
    void endUnattended();
    QString fontsFolder() const { return FontsFolder; }
    // Opens the window as the tray icon's Open does, for a request from outside (a second start).
    void openWindow() { pitOpenAppClick(); }
    // Takes faces measured elsewhere, so that drawing them needs no file read.
    void takeMeasures(const FaceMeasures &measures);
    // Whether faces are being measured elsewhere now, to be taken when they are.
    void measuringUnderway(bool underway);

signals:
    // The installed fonts changed: faces are measured again.
    void installedFontsChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Composition of the control tree (tprfrmCompose.cpp).
    void createIcons();
    void createControls();
    void createWindowFrame();
    void createFontsPage();
    void createInformationPage();
    void createOptionsPage();
    void createAboutPage();
    void createMenus();
    void createComponents();
    void bindHandlers();
    QFont faceFont(const QString &family, int pixelSize) const;
    QWidget *addPage(QWidget *&page, const QString &name, const QString &caption, int helpContext);

    // Life cycle.
    struct StartupValues {
        bool trayActive;
        QRect rect;
    };
    void FormCreate();
    void chooseWindowFont();
    StartupValues readStartupValues(Registry &hkcu) const;
    void FirstRestore();
    void FormShow();
    void FormDestroy();
    void writeDirectValues();
    void writeStoredStates(FormStorage::Moment moment);
    void commitSessionData();
    void reportError(const QString &error);

    // Page entries.
    void enterFontsPage();
    void enterInformationPage();
    void enterOptionsPage();
    void enterAboutPage();

    // The Fonts page (tprfrmFonts.cpp).
    int selectorPixelSize() const;
    int maxNameWidth() const;
    int pointsToPixels(int points) const;
    FaceRenderer &faceRenderer();
    void followInstalledFonts();
    void applySampleSettings();
    void setSampleText(const QString &text);
    void applySampleFace();
    void setSampleStyle(QToolButton *button, void (QFont::*set)(bool));
    std::optional<QSize> estimatedSize(const QString &face, QFont standard, int pixelSize);
    void ltbFontsMeasureItem(int index, int &height);
    void ltbFontsDrawItem(QPainter &canvas, int index, const QRect &rect);

    // The Information page (tprfrmInformation.cpp).
    void stackInformationPage(const QString &face);
    void layoutInformationPage();

    // The tray (tprfrmTray.cpp).
    void showTrayIconFirst();
    void bindTray();
    void followTray();
    void minimizeOrOpen();
    void QuickViewMeasureItem(int index, int &width, int &height);
    void QuickViewDrawItem(int index, QPainter &canvas, const QRect &rect);

    // The font viewer (tprfrmViewer.cpp).
    QString selectedFontFile() const;
    bool LaunchProgram(const ViewerCommand &command);
    bool MatchProcessWindow(quintptr window);
    void printInViewer();

    // Context help on F1 for the control that has the keyboard focus.
    void showContextHelp();

    // Handlers bound to the controls.
    void pnlWindowResize();
    void pgcSelectorChange();
    void ltbFontsClick();
    void ltbFontsDblClick();
    void ltbFontsMouseMove(QMouseEvent *event);
    void memSampleChange();
    void pnlStylesResize();
    void tbbBoldClick();
    void tbbItalicClick();
    void tbbUnderlineClick();
    void pitChangeTextClick(QAction *sender);
    void ckbSampleHorizScrollClick();
    void cmbScriptsChange();
    void scbCharChange();
    void scbCharSizeChange();
    void pnlCharResize();
    void cmbSelectorSizeChange();
    void handleSampleControls();
    void ckbTopMostClick();
    void ckbStatusbarClick();
    void ckbEnableAboutClick();
    void tbbOpenHelpClick();
    void pomListPopup();
    void pitViewPrintFontClick(QAction *sender);
    void pomTrayPopup();
    void pitOpenAppClick();
    void pitExitAppClick();
    void HandleHint();
    void HandleMinimize();

    SettingsStore &FStore;
    const FaceSource &FFaces;
    const FontFiles &FFontFiles;
    const WindowSystem &FWindows;
    const ProgramLauncher &FLauncher;

    QStringList FFontList;
    QString FontsFolder;
    qint64 FViewerProcessId = 0; // the viewer started last
    quintptr FViewerWindow = 0;  // a top-level window of the viewer that printed last
    bool SelectorSizeChanged = false;
    int FPanelCharSet = 1;         // the character panel font's character set
    bool FPanelSymbolCmap = false; // the panel's face has a symbol cmap
    bool FShown = false;
    bool FUnattended = false; // the program ends with nobody to answer a box
    bool FTrayWanted = false; // the window was minimised to live in the tray
    QMetaObject::Connection FFirstRestore;
    std::unique_ptr<FaceRenderer> FRenderer; // made when a face is first drawn in its own face
    bool FMeasuringUnderway = false;         // faces are being measured elsewhere
    bool FListEstimated = false;             // rows sized before their faces were measured
    QString FSampleFace;                     // selected for the sample, not given to it yet
    HelpWindow *FHelpWindow = nullptr;       // made when help is first asked for

    // Window frame and page control.
    QWidget *pnlWindow = nullptr;
    QTabWidget *pgcSelector = nullptr;
    QWidget *tbsSelector = nullptr;
    QWidget *tbsInformation = nullptr;
    QWidget *tbsOptions = nullptr;
    QWidget *tbsAbout = nullptr;
    QStatusBar *stbMain = nullptr;
    QLabel *stbMainPanel = nullptr;

    // Fonts page.
    Panel *pnlListBox = nullptr;
    OwnerDrawListBox *ltbFonts = nullptr;
    Splitter *splSelector = nullptr;
    Panel *pnlSample = nullptr;
    QPlainTextEdit *memSample = nullptr;
    QWidget *pnlStyles = nullptr;
    QToolButton *tbbBold = nullptr;
    QToolButton *tbbItalic = nullptr;
    QToolButton *tbbUnderline = nullptr;
    QToolButton *tbbChangeText = nullptr;

    // Information page.
    QLabel *lblFaceName = nullptr;
    QLabel *lblFaceNameSerif = nullptr;
    QFrame *bvlTopLine = nullptr;
    QLabel *lblFullNames = nullptr;
    QComboBox *cmbFullNames = nullptr;
    QLabel *lblScripts = nullptr;
    QComboBox *cmbScripts = nullptr;
    QLabel *lblSize = nullptr;
    QScrollBar *scbCharSize = nullptr;
    Panel *pnlChar = nullptr;
    QLabel *lblCurrentSize = nullptr;
    QLabel *lblCurrentChar = nullptr;
    QScrollBar *scbChar = nullptr;
    QLabel *lblChar = nullptr;

    // Options page.
    QScrollArea *scbOptions = nullptr;
    QGroupBox *grbSelector = nullptr;
    QRadioButton *robStandard = nullptr;
    QRadioButton *robCustom = nullptr;
    QLabel *lblSelectorSizeCaption = nullptr;
    QComboBox *cmbSelectorSize = nullptr;
    QGroupBox *grbSample = nullptr;
    QLabel *lblSampleSize = nullptr;
    QComboBox *cmbSampleSize = nullptr;
    QLabel *lblSampleColor = nullptr;
    ColorButton *colbtnSampletext = nullptr;
    QCheckBox *ckbSampleHorizScroll = nullptr;
    QGroupBox *grbOther = nullptr;
    QCheckBox *ckbTopMost = nullptr;
    QCheckBox *ckbTray = nullptr;
    QCheckBox *ckbStatusbar = nullptr;
    QCheckBox *ckbEnableAbout = nullptr;

    // About page.
    QWidget *pnlAboutTop = nullptr;
    QLabel *lblProgramName = nullptr;
    QLabel *lblReleaseDate = nullptr;
    QLabel *lblAuthor = nullptr;
    QFrame *bvlAbout1 = nullptr;
    QLabel *lblWebPage = nullptr;
    UrlLabel *urlHomepage = nullptr;
    QLabel *lblEmail = nullptr;
    UrlLabel *urlEmail = nullptr;
    QFrame *bvlAbout2 = nullptr;
    QToolButton *tbbOpenHelp = nullptr;
    QFrame *bvlAbout3 = nullptr;
    QScrollArea *scbAboutDown = nullptr;

    // Menus and components.
    QMenu *pomText = nullptr;
    QAction *pitAlphaLower = nullptr;
    QAction *pitAlphaUpper = nullptr;
    QAction *pitAlphaAll = nullptr;
    QAction *pitNumbers = nullptr;
    QAction *pitMixed = nullptr;
    QAction *pitCustom = nullptr;
    QMenu *pomList = nullptr;
    QAction *pitViewFont = nullptr;
    QAction *pitPrintFont = nullptr;
    QMenu *pomTray = nullptr;
    QAction *pitOpenApp = nullptr;
    OwnerDrawMenu *mitQuickView = nullptr;
    QAction *pitExitApp = nullptr;
    QHash<int, QIcon> ImageList1;
    QSystemTrayIcon *RxTrayIcon = nullptr;
    TWinRoller *WinRoller = nullptr;
    ::FormStorage FormStorage{this, FStore};
};
