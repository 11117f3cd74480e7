// The main window's control tree: names, kinds, captions, hints, places, fonts, menus, pictures
// and the binding of every handler.

#include "app/tprfrm.h"
#include "components/WinRoll.h"
#include "core/fonts/FaceSource.h"
#include "core/system/WindowSystem.h"
#include "widgets/ColorButton.h"
#include "widgets/OwnerDrawListBox.h"
#include "widgets/OwnerDrawMenu.h"
#include "widgets/Panel.h"
#include "widgets/ScrollBar.h"
#include "widgets/Splitter.h"
#include "widgets/UrlLabel.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shared by the window's status tip, the status bar's own hint and the first text of stbMainPanel,
// so all three change together.
const QString kHelpHint = QStringLiteral("For Help, press F1");
// Texts rather than numbers because they fill editable combo boxes, where the user may also type a
// size that isn't listed.
const QStringList kSizeEntries = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "48", "72"};

// Names a control, and gives it a place in its parent when the place is fixed.
template <typename W> W *make(QWidget *parent, const char *name, QRect place = {})
{
    // The parent owns the new control. The two callers that pass nullptr hand the widget to a
    // scroll area later, and setWidget() makes that its owner.
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    // A default QRect is empty and so not valid: controls placed by a layout leave the argument
    // out and keep their geometry untouched here.
    if (place.isValid())
        w->setGeometry(place);
    return w;
}

// The hint shows in the status bar and tells screen readers what the control does.
void setHint(QWidget *w, const QString &hint)
{
    w->setStatusTip(hint);
    w->setAccessibleDescription(hint);
}

// Labels size themselves to their caption in the font they end up with.
QLabel *label(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    auto *l = make<QLabel>(parent, name, place);
    l->setText(caption);
    // Only the top left corner of place lasts, since this replaces its width and height. A caller
    // that changes the font or the text afterwards has to call adjustSize() again, as nothing else
    // resizes a label outside a layout.
    l->adjustSize();
    return l;
}

// A bevel that shows only its top line.
QFrame *topLine(QWidget *parent, const char *name, QRect place)
{
    auto *line = make<QFrame>(parent, name, place);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(1);
    // Overrides the height in place: bvlTopLine asks for 217 x 4 at y 59 and ends up 2 pixels
    // high, still starting at y 59.
    line->setFixedHeight(2);
    line->move(place.topLeft());
    return line;
}

// Turns a bare name into a resource path, so "bold" loads :/pictures/bold.svg. The resources must
// be registered first, which createIcons() does through initPictures(); without that the icons
// would come out blank.
QIcon picture(const char *name)
{
    return QIcon(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name)));
}

// A small flat button that stays down when clicked. It shows a picture and no text, so the hint
// doubles as its accessible name; otherwise a screen reader would have nothing to call it by.
QToolButton *styleButton(QWidget *parent, const char *name, const char *pictureName, const QString &hint, int x)
{
    // Buttons are 14 pixels square, the fixed height of pnlStyles, so callers step x by 14 to set
    // them side by side: 0, 14, 28.
    auto *b = make<QToolButton>(parent, name, QRect(x, 0, 14, 14));
    b->setAutoRaise(true);
    b->setCheckable(true);
    b->setIcon(picture(pictureName));
    b->setIconSize(QSize(10, 12));
    b->setAccessibleName(hint);
    setHint(b, hint);
    return b;
}

// An editable combo box offering kSizeEntries. Its text can be anything the user types, so code
// that reads it must cope with empty or non-numeric input.
QComboBox *sizeBox(QWidget *parent, const char *name, const QString &hint, QRect place)
{
    auto *c = make<QComboBox>(parent, name, place);
    c->setEditable(true);
    c->addItems(kSizeEntries);
    setHint(c, hint);
    return c;
}

// Check boxes and radio buttons are at least as wide as their captions need.
template <typename Button> Button *optionButton(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    auto *b = make<Button>(parent, name, place);
    b->setText(caption);
    // Grows to the right only: a caption that needs 150 pixels gets 150 in a place 138 wide, while
    // a short one keeps the 138. The height stays as given.
    b->resize(qMax(place.width(), b->sizeHint().width()), place.height());
    return b;
}

// Check boxes in the option groups share the left edge 12 and the size 138 x 17, so callers give
// only the vertical position.
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, const QString &hint, int y)
{
    auto *c = optionButton<QCheckBox>(parent, name, caption, QRect(12, y, 138, 17));
    setHint(c, hint);
    return c;
}

QScrollBar *scrollBar(QWidget *parent, const char *name, QRect place, int min, int max, const QString &hint)
{
    auto *s = make<ScrollBar>(parent, name, place);
    // setRange() also pulls the current value into the range: a bar for 10 to 144 starts at 10,
    // not at 0. No handler is bound yet when this happens.
    s->setRange(min, max);
    s->setPageStep(8);
    setHint(s, hint);
    return s;
}

} // namespace

// The pictures are compiled into this library, whose resources need an explicit start.
static void initPictures()
{
    // This macro declares a function and can't be used inside a namespace, which is why
    // initPictures() stands at file level and not among the helpers above.
    Q_INIT_RESOURCE(pictures);
}

// Has to run before createControls(): it registers the pictures that the pages and menus load, and
// it creates RxTrayIcon, which createComponents() and bindHandlers() go on to use.
void TfrmMain::createIcons()
{
    initPictures();
    QIcon icon;
    // The same scalable drawing is added at both sizes, so the icon offers 16 and 32 pixels
    // without separate files.
    for (int size : {16, 32})
        icon.addFile(QStringLiteral(":/pictures/typorama.svg"), QSize(size, size));
    setWindowIcon(icon);
    RxTrayIcon = new QSystemTrayIcon(icon, this);
    RxTrayIcon->setObjectName(QStringLiteral("RxTrayIcon"));
    RxTrayIcon->setToolTip(QStringLiteral("Typorama"));
}

// Builds the whole window in an order that the steps depend on. The frame creates the empty pages
// that the page methods fill; createMenus() hangs a menu on tbbChangeText from the Fonts page;
// createComponents() gives the tray icon the menu made just before it.
void TfrmMain::createControls()
{
    createWindowFrame();
    createFontsPage();
    createInformationPage();
    createOptionsPage();
    createAboutPage();
    createMenus();
    createComponents();
    // The controls' values at creation come from the settings table, before any handler is bound.
    FormStorage.setDefaults();
    // Comes last because it dereferences controls from all the steps above, and because handlers
    // bound earlier would run while the defaults are being written.
    bindHandlers();
}

// Faces this platform may lack are asked for by their substitute (see
// Application::useInstalledDefaultFont).
QFont TfrmMain::faceFont(const QString &family, int pixelSize) const
{
    QFont font(FFaces.substituteFamily(family));
    // Pixels rather than points, so that the text keeps its proportion to the fixed pixel
    // rectangles used for most controls instead of following the screen's DPI setting.
    font.setPixelSize(pixelSize);
    return font;
}

// Creates an empty page, stores it in the caller's member through the reference and appends it as
// a tab. The order of the calls is therefore the order of the tabs.
QWidget *TfrmMain::addPage(QWidget *&page, const QString &name, const QString &caption, int helpContext)
{
    // Made without a parent; addTab() below gives it to the tab widget, which owns it from then
    // on.
    page = new QWidget;
    page->setObjectName(name);
    page->setProperty("helpContext", helpContext);
    // The captions carry a space on each side to widen the tabs; the accessible name drops them,
    // so " Fonts " is announced as "Fonts".
    page->setAccessibleName(caption.trimmed());
    pgcSelector->addTab(page, caption);
    return page;
}

// Lays the window out as a column: pnlWindow with the tab widget above, the status bar below. It
// also sets the window's font and adds the four pages, still empty.
void TfrmMain::createWindowFrame()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Typorama"));
    resize(242, 449);
    // Set before any child exists: children inherit it, and label() measures its captions as soon
    // as it creates them.
    setFont(faceFont(QStringLiteral("MS Sans Serif"), 11));
    setStatusTip(kHelpHint);
    setProperty("helpContext", 70);

    auto *client = new QVBoxLayout(clientArea());
    client->setContentsMargins(0, 0, 0, 0);
    client->setSpacing(0);
    pnlWindow = make<QWidget>(clientArea(), "pnlWindow");
    // The stretch of 1 gives pnlWindow all the spare height. When the status bar is hidden, the
    // layout hands its 19 pixels to pnlWindow as well.
    client->addWidget(pnlWindow, 1);
    stbMain = make<QStatusBar>(clientArea(), "stbMain");
    stbMain->setFixedHeight(19);
    stbMain->setSizeGripEnabled(false);
    setHint(stbMain, kHelpHint);
    // An ordinary label inside the bar holds the hint text; its stretch of 1 lets it use the full
    // width.
    stbMainPanel = make<QLabel>(stbMain, "stbMainPanel");
    stbMainPanel->setText(kHelpHint);
    stbMain->addWidget(stbMainPanel, 1);
    client->addWidget(stbMain);

    auto *around = new QVBoxLayout(pnlWindow);
    around->setContentsMargins(4, 4, 4, 4);
    pgcSelector = make<QTabWidget>(pnlWindow, "pgcSelector");
    pgcSelector->setTabPosition(QTabWidget::South);
    pgcSelector->setAccessibleName(QStringLiteral("Pages"));
    around->addWidget(pgcSelector);
    addPage(tbsSelector, QStringLiteral("tbsSelector"), QStringLiteral(" Fonts "), 20);
    addPage(tbsInformation, QStringLiteral("tbsInformation"), QStringLiteral(" Information "), 30);
    addPage(tbsOptions, QStringLiteral("tbsOptions"), QStringLiteral(" Options "), 40);
    addPage(tbsAbout, QStringLiteral("tbsAbout"), QStringLiteral(" About "), 50);
    pgcSelector->setCurrentWidget(tbsAbout); // as designed; start-up shows the Fonts page
}

// Stacks the font list, the splitter and the sample panel. Only the list has a stretch factor, so
// extra window height goes to the list, while the splitter is what resizes the sample.
void TfrmMain::createFontsPage()
{
    auto *page = new QVBoxLayout(tbsSelector);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    pnlListBox = make<Panel>(tbsSelector, "pnlListBox");
    pnlListBox->setBevels(Panel::Bevel::None, Panel::Bevel::Lowered, 4);
    // Painted by the panel itself, which ltbFonts fills, so the list covers this text whenever it
    // is visible.
    pnlListBox->setCaption(QStringLiteral("Generating fontlist..."));
    auto *listLayout = new QVBoxLayout(pnlListBox);
    listLayout->setContentsMargins(0, 0, 0, 0); // the panel's bevel and border make the margin
    ltbFonts = make<OwnerDrawListBox>(pnlListBox, "ltbFonts");
    ltbFonts->setFrameShape(QFrame::NoFrame);
    ltbFonts->setAccessibleName(QStringLiteral("Fonts"));
    // With this policy the list emits customContextMenuRequested instead of handling the event
    // itself; bindHandlers() relies on that signal to open pomList.
    ltbFonts->setContextMenuPolicy(Qt::CustomContextMenu);
    // Without tracking, mouse moves arrive only while a button is held. The event filter on the
    // list's viewport needs them for plain hovering too.
    ltbFonts->setMouseTracking(true);
    ltbFonts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listLayout->addWidget(ltbFonts);
    page->addWidget(pnlListBox, 1);

    // Added to the layout between the two panels, so it lies on the upper edge of pnlSample. That
    // panel has to exist before setControl() can tie the splitter to it.
    splSelector = make<Splitter>(tbsSelector, "splSelector");
    setHint(splSelector, QStringLiteral("Drag to resize height of sample window."));
    splSelector->setMinSize(70);
    page->addWidget(splSelector);

    pnlSample = make<Panel>(tbsSelector, "pnlSample");
    pnlSample->setBevels(Panel::Bevel::None, Panel::Bevel::Lowered, 4);
    pnlSample->setAccessibleName(QStringLiteral("Sample"));
    splSelector->setControl(pnlSample);
    page->addWidget(pnlSample);

    auto *sampleLayout = new QVBoxLayout(pnlSample);
    sampleLayout->setContentsMargins(0, 0, 0, 0);
    sampleLayout->setSpacing(0);
    memSample = make<QPlainTextEdit>(pnlSample, "memSample");
    memSample->setFrameShape(QFrame::NoFrame);
    memSample->setFont(faceFont(QStringLiteral("Arial"), 32));
    // Long lines run on to the right instead of wrapping, and the horizontal scroll bar below is
    // the way to reach their end.
    memSample->setLineWrapMode(QPlainTextEdit::NoWrap);
    memSample->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memSample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memSample->setAccessibleName(QStringLiteral("Sample text"));
    sampleLayout->addWidget(memSample, 1);
    pnlStyles = make<QWidget>(pnlSample, "pnlStyles");
    pnlStyles->setFixedHeight(14);
    sampleLayout->addWidget(pnlStyles);

    tbbBold = styleButton(pnlStyles, "tbbBold", "bold", QStringLiteral("Bold text."), 0);
    tbbItalic = styleButton(pnlStyles, "tbbItalic", "italic", QStringLiteral("Italic text."), 14);
    tbbUnderline = styleButton(pnlStyles, "tbbUnderline", "underline", QStringLiteral("Underline text."), 28);
    // Starts one pixel after the third style button, which ends at 28 + 14 = 42.
    tbbChangeText = make<QToolButton>(pnlStyles, "tbbChangeText", QRect(43, 0, 163, 14));
    tbbChangeText->setAutoRaise(true);
    tbbChangeText->setIcon(picture("changetext"));
    tbbChangeText->setIconSize(QSize(85, 11));
    // A click opens the attached menu at once, so no clicked handler is bound for this button.
    // createMenus() supplies the menu.
    tbbChangeText->setPopupMode(QToolButton::InstantPopup);
    tbbChangeText->setAccessibleName(QStringLiteral("Change Text"));
    setHint(tbbChangeText, QStringLiteral("Change text in sample-window."));
    setTabOrder(ltbFonts, memSample);
}

// Places everything by fixed pixel rectangles, with no layout: a control that changes height or
// position needs the ones below it moved by hand. The character panel ends at 184 + 81 = 265,
// which leaves 8 pixels before scbChar at 273.
void TfrmMain::createInformationPage()
{
    QWidget *p = tbsInformation;
    lblFaceName = label(p, "lblFaceName", QStringLiteral("FaceName"), QRect(8, 8, 116, 27));
    // label() measured the caption in the inherited 11 pixel font. The size has to be taken again
    // after this change, or the 24 pixel text would be cut off.
    lblFaceName->setFont(faceFont(QStringLiteral("Arial"), 24));
    lblFaceName->adjustSize();
    lblFaceNameSerif = label(p, "lblFaceNameSerif", QStringLiteral("lblFaceNameSerif"), QRect(8, 40, 83, 13));
    bvlTopLine = topLine(p, "bvlTopLine", QRect(8, 59, 217, 4));
    lblFullNames = label(p, "lblFullNames", QStringLiteral("&Full Names"), QRect(8, 64, 52, 13));
    cmbFullNames = make<QComboBox>(p, "cmbFullNames", QRect(8, 80, 120, 21));
    cmbFullNames->setMaxVisibleItems(2);
    setHint(cmbFullNames, QStringLiteral("All names in selected font."));
    lblScripts = label(p, "lblScripts", QStringLiteral("Sc&ripts"), QRect(8, 108, 32, 13));
    cmbScripts = make<QComboBox>(p, "cmbScripts", QRect(8, 124, 120, 21));
    cmbScripts->setMaxVisibleItems(2);
    setHint(cmbScripts, QStringLiteral("All scripts in selected font."));
    lblSize = label(p, "lblSize", QStringLiteral("Point &size"), QRect(8, 148, 45, 13));
    scbCharSize = scrollBar(p, "scbCharSize", QRect(8, 164, 140, 16), 10, 144,
                            QStringLiteral("Decrease or increase size of viewed character."));
    // The range 0 to 255 gives 256 positions, one for each single-byte character code.
    scbChar =
        scrollBar(p, "scbChar", QRect(8, 273, 140, 16), 0, 255, QStringLiteral("Previous or next character in font."));
    pnlChar = make<Panel>(p, "pnlChar", QRect(8, 184, 140, 81));
    pnlChar->setBevels(Panel::Bevel::Lowered, Panel::Bevel::None, 0);
    pnlChar->setCaption(QStringLiteral("A"));
    pnlChar->setBackgroundRole(QPalette::Base);
    pnlChar->setFont(faceFont(QStringLiteral("Pleasantly Plump"), 64));
    // Children inherit the panel's font, so without this the two corner labels would be drawn at
    // 64 pixels like the character itself.
    const QFont small = faceFont(QStringLiteral("MS Sans Serif"), 11);
    lblCurrentSize = label(pnlChar, "lblCurrentSize", QStringLiteral("CurrentSize"), QRect(3, 1, 54, 13));
    // Both labels are first measured in the panel's large font, hence the new adjustSize() in the
    // loop. The right edge of lblCurrentChar is held at 82 + 56 = 138, inside a panel 140 wide: at
    // a width of 60 it moves to x 78, at 50 to x 88.
    lblCurrentChar = label(pnlChar, "lblCurrentChar", QStringLiteral("CurrentChar"), QRect(82, 63, 56, 13));
    lblCurrentChar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *l : {lblCurrentSize, lblCurrentChar}) {
        l->setFont(small);
        l->setForegroundRole(QPalette::PlaceholderText);
        l->adjustSize();
    }
    // The right-aligned label grows to the left.
    lblCurrentChar->move(82 + 56 - lblCurrentChar->width(), lblCurrentChar->y());
    lblChar = label(p, "lblChar", QStringLiteral("&Character"), QRect(8, 292, 46, 13));
    // Every label's accelerator moves the focus to the control below it.
    lblFullNames->setBuddy(cmbFullNames);
    lblScripts->setBuddy(cmbScripts);
    lblSize->setBuddy(scbCharSize);
    lblChar->setBuddy(scbChar);
    scbChar->setAccessibleName(QStringLiteral("Character"));
    scbCharSize->setAccessibleName(QStringLiteral("Point size"));
    // The panel can be reached with Tab, while a mouse click on it leaves the focus where it was.
    pnlChar->setFocusPolicy(Qt::TabFocus);
    // Each call puts its second widget right after its first, so the calls form a chain and have
    // to stay in this order.
    setTabOrder(cmbFullNames, cmbScripts);
    setTabOrder(cmbScripts, scbCharSize);
    setTabOrder(scbCharSize, scbChar);
    setTabOrder(scbChar, pnlChar);
}

// Puts three groups of fixed size on a content widget inside a vertical scroll box, so the options
// stay reachable in a low window. Width has no such help, because the horizontal bar is switched
// off.
void TfrmMain::createOptionsPage()
{
    auto *page = new QVBoxLayout(tbsOptions);
    page->setContentsMargins(0, 0, 0, 0);
    scbOptions = make<QScrollArea>(tbsOptions, "scbOptions");
    scbOptions->setFrameShape(QFrame::NoFrame);
    scbOptions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scbOptions->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scbOptions->setProperty("helpContext", 40);
    scbOptions->setAccessibleName(QStringLiteral("Options"));
    scbOptions->setFocusPolicy(Qt::NoFocus); // Tab goes straight to the options inside
    page->addWidget(scbOptions);
    // Has no parent until setWidget() near the end of this method, which also makes the scroll box
    // its owner.
    auto *content = make<QWidget>(nullptr, "scbOptionsContent");
    // The lowest group ends 351 pixels down; the scroll box keeps a margin of 8 below it.
    content->setMinimumHeight(351 + 8);

    // The groups follow each other with gaps of 8: this one ends at 8 + 103 = 111 and the next
    // starts at 119, ends at 221, and the last runs from 229 to 351. Changing one height shifts
    // the rest, and the content's minimum height with them.
    grbSelector = make<QGroupBox>(content, "grbSelector", QRect(8, 8, 161, 103));
    grbSelector->setTitle(QStringLiteral(" Draw &Selector using "));
    // The two radio buttons exclude each other because they share grbSelector as parent. Another
    // radio button placed in this group box would join them.
    robStandard = optionButton<QRadioButton>(grbSelector, "robStandard", QStringLiteral("a standard readable font"),
                                             QRect(12, 21, 138, 17));
    robCustom =
        optionButton<QRadioButton>(grbSelector, "robCustom", QStringLiteral("the font itself"), QRect(12, 45, 138, 17));
    lblSelectorSizeCaption =
        label(grbSelector, "lblSelectorSizeCaption", QStringLiteral("Font Size"), QRect(12, 73, 44, 13));
    cmbSelectorSize =
        sizeBox(grbSelector, "cmbSelectorSize", QStringLiteral("Size of font in Selector."), QRect(104, 69, 45, 21));
    // Screen readers announce a size field by its label (the label relation), not by its number.
    lblSelectorSizeCaption->setBuddy(cmbSelectorSize);

    grbSample = make<QGroupBox>(content, "grbSample", QRect(8, 119, 161, 102));
    grbSample->setTitle(QStringLiteral(" S&ample "));
    lblSampleSize = label(grbSample, "lblSampleSize", QStringLiteral("Font Size"), QRect(12, 20, 44, 13));
    cmbSampleSize =
        sizeBox(grbSample, "cmbSampleSize", QStringLiteral("Size of font in sample-window"), QRect(104, 16, 45, 21));
    lblSampleSize->setBuddy(cmbSampleSize);
    // This label has no buddy, so the color button carries the same words as its own accessible
    // name.
    lblSampleColor = label(grbSample, "lblSampleColor", QStringLiteral("Text Color"), QRect(12, 49, 48, 13));
    colbtnSampletext = make<ColorButton>(grbSample, "colbtnSampletext", QRect(104, 45, 45, 22));
    colbtnSampletext->setAccessibleName(QStringLiteral("Text Color"));
    setHint(colbtnSampletext, QStringLiteral("Fontcolor used in sample-window."));
    ckbSampleHorizScroll = checkBox(grbSample, "ckbSampleHorizScroll", QStringLiteral("Horizontal scrollbar"),
                                    QStringLiteral("Puts a horizontal scrollbar in sample-window."), 75);

    // The check boxes are 25 pixels apart, and the last ends at 95 + 17 = 112 in a group 122 high.
    // A fifth would need a taller group.
    grbOther = make<QGroupBox>(content, "grbOther", QRect(8, 229, 162, 122));
    grbOther->setTitle(QStringLiteral(" &Other "));
    ckbTopMost = checkBox(grbOther, "ckbTopMost", QStringLiteral("Show window on Top"),
                          QStringLiteral("Keep this window above *all* other windows."), 20);
    ckbTray = checkBox(grbOther, "ckbTray", QStringLiteral("Minimize to tray"),
                       QStringLiteral("Minimize window to tray."), 45);
    ckbStatusbar = checkBox(grbOther, "ckbStatusbar", QStringLiteral("Show hints"),
                            QStringLiteral("Show hints in bottom of window."), 70);
    ckbEnableAbout = checkBox(grbOther, "ckbEnableAbout", QStringLiteral("Show About tab"),
                              QStringLiteral("Show About-tab in bottom-right of window."), 95);
    scbOptions->setWidget(content);
    // The content follows the width of the scroll box but never gets lower than its minimum of
    // 359, so a view only 300 pixels high shows the vertical bar.
    scbOptions->setWidgetResizable(true);
    setTabOrder(robStandard, robCustom);
    setTabOrder(robCustom, cmbSelectorSize);
    setTabOrder(cmbSelectorSize, cmbSampleSize);
    setTabOrder(cmbSampleSize, colbtnSampletext);
    setTabOrder(colbtnSampletext, ckbSampleHorizScroll);
    setTabOrder(ckbSampleHorizScroll, ckbTopMost);
    setTabOrder(ckbTopMost, ckbTray);
    setTabOrder(ckbTray, ckbStatusbar);
    setTabOrder(ckbStatusbar, ckbEnableAbout);
}

// Splits the page into an upper part of fixed height, with the program's details and links, and a
// scrolling list of credits that takes whatever height is left.
void TfrmMain::createAboutPage()
{
    auto *page = new QVBoxLayout(tbsAbout);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    pnlAboutTop = make<QWidget>(tbsAbout, "pnlAboutTop");
    pnlAboutTop->setFixedHeight(223);
    page->addWidget(pnlAboutTop);
    QWidget *p = pnlAboutTop;
    // Created with an empty caption and therefore measured for no text; setting the text later
    // calls for another adjustSize().
    lblProgramName = label(p, "lblProgramName", QString(), QRect(7, 8, 168, 13));
    // Keeps the label from treating its text as rich text, should it contain something that looks
    // like markup.
    lblProgramName->setTextFormat(Qt::PlainText);
    lblReleaseDate = label(p, "lblReleaseDate", QString(), QRect(8, 27, 74, 13));
    lblAuthor = label(p, "lblAuthor", QStringLiteral("Author: Mira Lindqvist, Quillfen"), QRect(8, 65, 162, 13));
    bvlAbout1 = topLine(p, "bvlAbout1", QRect(8, 86, 150, 6));
    lblWebPage = label(p, "lblWebPage", QStringLiteral("Homepage:"), QRect(8, 94, 55, 13));
    urlHomepage = make<UrlLabel>(p, "urlHomepage", QRect(12, 111, 160, 13));
    urlHomepage->setText(QStringLiteral("https://quillfen.example/typorama"));
    urlHomepage->adjustSize();
    // The link opens exactly what it displays, so changing the text above changes the target as
    // well.
    urlHomepage->setTarget(urlHomepage->text());
    setHint(urlHomepage, QStringLiteral("Visit the Typorama homepage."));
    lblEmail = label(p, "lblEmail", QStringLiteral("Email:"), QRect(8, 134, 28, 13));
    urlEmail = make<UrlLabel>(p, "urlEmail", QRect(12, 151, 140, 13));
    urlEmail->setText(QStringLiteral("typorama@quillfen.example"));
    urlEmail->adjustSize();
    // The subject has to be percent-encoded because brackets, spaces and angle brackets can't
    // stand as they are in a URL: "[TPR]: " becomes "%5BTPR%5D%3A%20". The result is pure ASCII,
    // so fromLatin1() loses nothing.
    urlEmail->setTarget(QStringLiteral("mailto:") + urlEmail->text() + QStringLiteral("?subject=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("[TPR]: <write subject here>"))));
    setHint(urlEmail, QStringLiteral("Send me an email (please do :)"));
    bvlAbout2 = topLine(p, "bvlAbout2", QRect(8, 173, 150, 6));
    tbbOpenHelp = make<QToolButton>(p, "tbbOpenHelp", QRect(8, 181, 153, 25));
    tbbOpenHelp->setAutoRaise(true);
    tbbOpenHelp->setText(QStringLiteral("Open &Help File"));
    tbbOpenHelp->setIcon(picture("helpbook"));
    tbbOpenHelp->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setHint(tbbOpenHelp, QStringLiteral("Opens Typorama Help File."));
    bvlAbout3 = topLine(p, "bvlAbout3", QRect(8, 213, 150, 6));

    scbAboutDown = make<QScrollArea>(tbsAbout, "scbAboutDown");
    scbAboutDown->setFrameShape(QFrame::NoFrame);
    scbAboutDown->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scbAboutDown->setAccessibleName(QStringLiteral("Credits"));
    scbAboutDown->setFocusPolicy(Qt::NoFocus);
    page->addWidget(scbAboutDown, 1);
    auto *credits = make<QWidget>(nullptr, "scbAboutDownContent");
    label(credits, "Label1", QStringLiteral("Special thanks to:"), QRect(8, 5, 85, 13));
    // One row for each credit: object name, displayed text and vertical position, in steps of 19
    // pixels. The text is read as UTF-8, so accented letters are possible.
    const struct {
        const char *name;
        const char *person;
        int y;
    } people[] = {{"Label2", "Tobias Ferrand", 24},
                  {"Label9", "Ines Okonkwo-Hale", 43},
                  {"Label11", "Jarek Wilmot", 62},
                  {"Label12", "Saskia Brandvold", 81}};
    for (const auto &person : people)
        label(credits, person.name, QString::fromUtf8(person.person), QRect(16, person.y, 85, 13));
    // Position of the last row, plus its height, plus a margin: 102 pixels. With another row at y
    // 100 this would have to become 100 + 13 + 8, or the row could be cut off without a scroll
    // bar.
    credits->setMinimumHeight(81 + 13 + 8);
    scbAboutDown->setWidget(credits);
    scbAboutDown->setWidgetResizable(true);
}

// Builds the three popup menus: preset texts for the sample, commands for a font in the list, and
// the tray menu with QuickView as its submenu. All belong to the window; the handlers are
// connected later in bindHandlers().
void TfrmMain::createMenus()
{
    pomText = make<QMenu>(this, "pomText");
    // An action group is exclusive by default, so checking one preset unchecks the one before it.
    auto *presets = new QActionGroup(pomText);
    // Takes the member pointer by reference, so that one call creates the action, stores it in its
    // field and adds it to the group. The tag travels in the action's data().
    const auto preset = [&](QAction *&item, const char *name, const QString &caption, int tag) {
        item = pomText->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setData(tag);
        item->setCheckable(true);
        presets->addAction(item);
    };
    preset(pitAlphaLower, "pitAlphaLower", QStringLiteral("Alphabet Lower-case"), 0);
    preset(pitAlphaUpper, "pitAlphaUpper", QStringLiteral("Alphabet Upper-case"), 1);
    // The doubled ampersand shows as a single one; alone it would mark a keyboard accelerator.
    preset(pitAlphaAll, "pitAlphaAll", QStringLiteral("Alphabet Upper && Lower"), 2);
    preset(pitNumbers, "pitNumbers", QStringLiteral("Numbers"), 3);
    preset(pitMixed, "pitMixed", QStringLiteral("Mixed Characters"), 4);
    pomText->addSeparator()->setObjectName(QStringLiteral("N1"));
    // Belongs to the exclusive group, so code can check it to clear the presets, but being
    // disabled it can't be chosen by the user. Its tag 0 is also that of pitAlphaLower, so the tag
    // alone doesn't tell the two apart.
    preset(pitCustom, "pitCustom", QStringLiteral("Custom Text"), 0);
    pitCustom->setEnabled(false);
    tbbChangeText->setMenu(pomText);

    // The pictures are stored under their numbers before the menu items below look them up by the
    // same numbers; keep the keys in step.
    ImageList1.insert(0, picture("printer"));
    ImageList1.insert(12, picture("viewpage"));
    pomList = make<QMenu>(this, "pomList");
    pitViewFont = pomList->addAction(ImageList1.value(12), QStringLiteral("&View font"));
    pitViewFont->setObjectName(QStringLiteral("pitViewFont"));
    pitViewFont->setStatusTip(QStringLiteral("Open standard Windows 95 fontsample."));
    pitPrintFont = pomList->addAction(ImageList1.value(0), QStringLiteral("&Print font"));
    pitPrintFont->setObjectName(QStringLiteral("pitPrintFont"));
    pitPrintFont->setStatusTip(QStringLiteral("Print standard Windows 95 fontsample."));

    pomTray = make<QMenu>(this, "pomTray");
    pitOpenApp = pomTray->addAction(QStringLiteral("&Open"));
    pitOpenApp->setObjectName(QStringLiteral("pitOpenApp"));
    // QuickView's items carry their index in the catalogue, by which they are measured and drawn.
    const auto measure = [this](const QAction &item, int &width, int &height) {
        QuickViewMeasureItem(item.data().toInt(), width, height);
    };
    const auto draw = [this](const QAction &item, QPainter &canvas, const QRect &rect, bool) {
        QuickViewDrawItem(item.data().toInt(), canvas, rect);
    };
    mitQuickView = new OwnerDrawMenu(measure, draw, pomTray);
    mitQuickView->setObjectName(QStringLiteral("mitQuickView"));
    mitQuickView->setTitle(QStringLiteral("QuickView"));
    pomTray->addMenu(mitQuickView);
    pomTray->addSeparator()->setObjectName(QStringLiteral("N2"));
    pitExitApp = pomTray->addAction(QStringLiteral("E&xit"));
    pitExitApp->setObjectName(QStringLiteral("pitExitApp"));
    // The default item of a menu is drawn in bold.
    for (QAction *item : {pitViewFont, pitOpenApp}) {
        // font() returns a copy, so the bold version has to be set back on the action to take
        // effect.
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
    }
}

void TfrmMain::createComponents()
{
    // The tray icon doesn't take ownership of its menu; pomTray stays a child of the window.
    RxTrayIcon->setContextMenu(pomTray);
    WinRoller = new TWinRoller(this);
    WinRoller->setObjectName(QStringLiteral("WinRoller"));
    WinRoller->WriteEnabled(true);
    WinRoller->WriteRemainHeight(0);
}

// Connects controls to their methods, and the choice of signal matters: clicked, triggered and
// activated report the user's actions, while toggled, valueChanged and textChanged also fire when
// the program changes a value. Handlers of the second kind must be ready to run during such
// changes.
void TfrmMain::bindHandlers()
{
    // All four widgets report to the same eventFilter(), which has to tell them apart by the
    // watched object. For the list it is the viewport, since that is the widget that receives the
    // mouse events.
    pnlWindow->installEventFilter(this);
    pnlStyles->installEventFilter(this);
    pnlChar->installEventFilter(this);
    ltbFonts->viewport()->installEventFilter(this);
    connect(pgcSelector, &QTabWidget::currentChanged, this, &TfrmMain::pgcSelectorChange);
    // The user's selection changes; the program selects with the list's signals blocked.
    connect(ltbFonts, &QListWidget::currentRowChanged, this, &TfrmMain::ltbFontsClick);
    // The list asks the first function for the height of a row, returned through the reference,
    // and the second to paint it.
    ltbFonts->setHandlers(
        [this](int index, int &height) { ltbFontsMeasureItem(index, height); },
        [this](QPainter &canvas, int index, const QRect &rect) { ltbFontsDrawItem(canvas, index, rect); });
    connect(ltbFonts, &QListWidget::itemDoubleClicked, this, &TfrmMain::ltbFontsDblClick);
    // A scroll area reports this position in viewport coordinates, so the viewport does the
    // mapping; the list itself would be off by its frame. pomListPopup() runs first and can still
    // adjust the menu before it appears.
    connect(ltbFonts, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        pomListPopup();
        pomList->popup(ltbFonts->viewport()->mapToGlobal(pos));
    });
    connect(memSample, &QPlainTextEdit::textChanged, this, &TfrmMain::memSampleChange);
    connect(tbbBold, &QToolButton::clicked, this, &TfrmMain::tbbBoldClick);
    connect(tbbItalic, &QToolButton::clicked, this, &TfrmMain::tbbItalicClick);
    connect(tbbUnderline, &QToolButton::clicked, this, &TfrmMain::tbbUnderlineClick);
    // The lambda copies the pointer item, so each action passes itself. Choosing a preset that is
    // already checked triggers it again. pitCustom is left out.
    for (QAction *item : {pitAlphaLower, pitAlphaUpper, pitAlphaAll, pitNumbers, pitMixed})
        connect(item, &QAction::triggered, this, [this, item] { pitChangeTextClick(item); });
    connect(ckbSampleHorizScroll, &QCheckBox::toggled, this, &TfrmMain::ckbSampleHorizScrollClick);
    connect(cmbScripts, &QComboBox::activated, this, &TfrmMain::cmbScriptsChange); // the user's choices only
    connect(scbChar, &QScrollBar::valueChanged, this, &TfrmMain::scbCharChange);
    connect(scbCharSize, &QScrollBar::valueChanged, this, &TfrmMain::scbCharSizeChange);
    // Runs for each change of the text, picked or typed: entering 12 reports "1" first and then
    // "12".
    connect(cmbSelectorSize, &QComboBox::editTextChanged, this, &TfrmMain::cmbSelectorSizeChange);
    for (QRadioButton *r : {robStandard, robCustom}) {
        connect(r, &QRadioButton::toggled, this, [this](bool checked) {
            // Switching from one radio button to the other emits toggled twice, once with false
            // and once with true. Reacting to true alone runs handleSampleControls() once for each
            // switch.
            if (checked)
                handleSampleControls();
        });
    }
    connect(ckbTopMost, &QCheckBox::toggled, this, &TfrmMain::ckbTopMostClick);
    connect(ckbStatusbar, &QCheckBox::toggled, this, &TfrmMain::ckbStatusbarClick);
    connect(ckbEnableAbout, &QCheckBox::toggled, this, &TfrmMain::ckbEnableAboutClick);
    connect(ckbTray, &QCheckBox::toggled, this, &TfrmMain::ckbEnableAboutClick);
    connect(tbbOpenHelp, &QToolButton::clicked, this, &TfrmMain::tbbOpenHelpClick);
    for (QAction *item : {pitViewFont, pitPrintFont})
        connect(item, &QAction::triggered, this, [this, item] { pitViewPrintFontClick(item); });
    // Emitted just before the menu opens, so pomTrayPopup() can bring its items up to date every
    // time.
    connect(pomTray, &QMenu::aboutToShow, this, &TfrmMain::pomTrayPopup);
    connect(pitOpenApp, &QAction::triggered, this, &TfrmMain::pitOpenAppClick);
    connect(pitExitApp, &QAction::triggered, this, &TfrmMain::pitExitAppClick);
    bindTray();
    // winId() is asked for at the moment of use, not at binding: asking now would force the native
    // window into being early, and its id can change if the window is recreated.
    setKeyboardMoveResize([this](bool resize) { FWindows.startKeyboardMoveResize(winId(), resize); });
    // Owned by the window, so the local pointer may go out of scope. By default a shortcut works
    // while its window is active, whichever control has the focus.
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &TfrmMain::showContextHelp);
}
