// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pages/FontsPage.h"

#include "core/fonts/FaceSource.h"
#include "core/fonts/FontInstaller.h"
#include "core/settings/Favourites.h"
#include "core/text/VisibleText.h"
#include "fonts/FontListModel.h"
#include "viewer/ViewerSession.h"
#include "widgets/Contrast.h"
#include "widgets/Controls.h"
#include "widgets/OwnerDrawListBox.h"
#include "widgets/Panel.h"
#include "widgets/Splitter.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Controls;

namespace {

// The preset sample texts, by the Tag of their menu items.
const QString SampleTexts[] = {
    QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
    QStringLiteral("1234567890"),
    QStringLiteral(";,:.*!") + u'"' + QStringLiteral("#\u00A4%&/()=+?|ABCXYZabcxyz123"),
};

QToolButton *styleButton(QWidget *parent, const char *name, const char *pictureName, const QString &hint, int x)
{
    auto *b = make<QToolButton>(parent, name, QRect(x, 0, 14, 14));
    b->setAutoRaise(true);
    b->setCheckable(true);
    b->setIconSize(QSize(10, 12));
    b->setProperty("picture", QByteArray(pictureName));
    // The button shows a picture of a letter: its name and tooltip say in words what it does.
    b->setAccessibleName(hint);
    b->setToolTip(hint);
    setHint(b, hint);
    return b;
}

} // namespace

FontsPage::FontsPage(FontListModel &fonts, FontLibrary &library, ViewerSession &viewer, const FaceSource &faces,
                     const FontInstaller &installer, Favourites &favourites, QWidget *parent)
    : Page(QStringLiteral("tbsSelector"), tr(" Fonts "), 20, parent), m_fonts(fonts),
      m_names(library, FaceNameDelegate::Look::ListRow), m_viewer(viewer), m_faces(faces), m_installer(installer),
      m_favourites(favourites)
{
    createControls();
    createMenus();
}

void FontsPage::createControls()
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    edtFilter = make<QLineEdit>(this, "edtFilter");
    edtFilter->setPlaceholderText(tr("Filter"));
    edtFilter->setAccessibleName(tr("Filter"));
    setHint(edtFilter, tr("Words of the name; :TEXT, characters the font must have; lang:CODE, a language "
                          "it must write (Ctrl+F)."));
    page->addWidget(edtFilter);

    pnlListBox = make<Panel>(this, "pnlListBox");
    pnlListBox->setBevels(Panel::Bevel::None, Panel::Bevel::Lowered, 4);
    pnlListBox->setCaption(tr("Generating fontlist..."));
    auto *listLayout = new QVBoxLayout(pnlListBox);
    listLayout->setContentsMargins(0, 0, 0, 0); // the panel's bevel and border make the margin
    ltbFonts = make<OwnerDrawListBox>(pnlListBox, "ltbFonts");
    ltbFonts->setModel(&m_filter);
    ltbFonts->setOwnerDrawDelegate(&m_names);
    ltbFonts->setFrameShape(QFrame::NoFrame);
    ltbFonts->setAccessibleName(tr("Fonts"));
    ltbFonts->setContextMenuPolicy(Qt::CustomContextMenu);
    ltbFonts->setMouseTracking(true);
    ltbFonts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A favourite's mark as high as the standard style's rows leave room for.
    const int mark = ltbFonts->fontMetrics().height() - 3;
    ltbFonts->setIconSize(QSize(mark, mark));
    listLayout->addWidget(ltbFonts);
    page->addWidget(pnlListBox, 1);

    splSelector = make<Splitter>(this, "splSelector");
    setHint(splSelector, tr("Drag to resize height of sample window."));
    splSelector->setMinSize(70);
    page->addWidget(splSelector);

    pnlSample = make<Panel>(this, "pnlSample");
    pnlSample->setBevels(Panel::Bevel::None, Panel::Bevel::Lowered, 4);
    pnlSample->setAccessibleName(tr("Sample"));
    splSelector->setControl(pnlSample);
    page->addWidget(pnlSample);

    auto *sampleLayout = new QVBoxLayout(pnlSample);
    sampleLayout->setContentsMargins(0, 0, 0, 0);
    sampleLayout->setSpacing(0);
    memSample = make<QPlainTextEdit>(pnlSample, "memSample");
    memSample->setFrameShape(QFrame::NoFrame);
    memSample->setFont(faceFont(m_faces, QStringLiteral("Arial"), 32));
    memSample->setLineWrapMode(QPlainTextEdit::NoWrap);
    memSample->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memSample->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memSample->setAccessibleName(tr("Sample text"));
    sampleLayout->addWidget(memSample, 1);
    pnlStyles = make<QWidget>(pnlSample, "pnlStyles");
    pnlStyles->setFixedHeight(14);
    sampleLayout->addWidget(pnlStyles);

    tbbBold = styleButton(pnlStyles, "tbbBold", "bold", tr("Bold text."), 0);
    tbbItalic = styleButton(pnlStyles, "tbbItalic", "italic", tr("Italic text."), 14);
    tbbUnderline = styleButton(pnlStyles, "tbbUnderline", "underline", tr("Underline text."), 28);
    tbbChangeText = make<QToolButton>(pnlStyles, "tbbChangeText", QRect(43, 0, 163, 14));
    tbbChangeText->setAutoRaise(true);
    tbbChangeText->setIconSize(QSize(85, 11));
    tbbChangeText->setProperty("picture", QByteArrayLiteral("changetext"));
    applyPictures();
    tbbChangeText->setPopupMode(QToolButton::InstantPopup);
    tbbChangeText->setAccessibleName(tr("Change Text"));
    tbbChangeText->setToolTip(tbbChangeText->accessibleName());
    // The picture spells the English words: another language shows its own words as text.
    if (tbbChangeText->accessibleName() != QLatin1String("Change Text")) {
        tbbChangeText->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tbbChangeText->setText(tbbChangeText->accessibleName());
    }
    setHint(tbbChangeText, tr("Change text in sample-window."));
    setTabOrder(edtFilter, ltbFonts);
    setTabOrder(ltbFonts, memSample);
}

void FontsPage::createMenus()
{
    pomText = make<QMenu>(this, "pomText");
    auto *presets = new QActionGroup(pomText);
    const auto preset = [&](QAction *&item, const char *name, const QString &caption, int tag) {
        item = pomText->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setData(tag);
        item->setCheckable(true);
        presets->addAction(item);
    };
    preset(pitAlphaLower, "pitAlphaLower", tr("Alphabet Lower-case"), 0);
    preset(pitAlphaUpper, "pitAlphaUpper", tr("Alphabet Upper-case"), 1);
    preset(pitAlphaAll, "pitAlphaAll", tr("Alphabet Upper && Lower"), 2);
    preset(pitNumbers, "pitNumbers", tr("Numbers"), 3);
    preset(pitMixed, "pitMixed", tr("Mixed Characters"), 4);
    pomText->addSeparator()->setObjectName(QStringLiteral("N1"));
    preset(pitCustom, "pitCustom", tr("Custom Text"), 0);
    pitCustom->setEnabled(false);
    tbbChangeText->setMenu(pomText);

    pomList = make<QMenu>(this, "pomList");
    pitViewFont = pomList->addAction(picture("viewpage"), tr("&View font"));
    pitViewFont->setObjectName(QStringLiteral("pitViewFont"));
    pitViewFont->setStatusTip(tr("Open standard Windows 95 fontsample."));
    pitPrintFont = pomList->addAction(picture("printer"), tr("&Print font"));
    pitPrintFont->setObjectName(QStringLiteral("pitPrintFont"));
    pitPrintFont->setStatusTip(tr("Print standard Windows 95 fontsample."));
    pitRemoveFont = pomList->addAction(tr("&Remove Font..."));
    pitRemoveFont->setObjectName(QStringLiteral("pitRemoveFont"));
    pitRemoveFont->setStatusTip(tr("Move the font files of a family you installed to the trash."));
    pitCopyName = pomList->addAction(tr("&Copy Name"));
    pitCopyName->setObjectName(QStringLiteral("pitCopyName"));
    pitCopyName->setStatusTip(tr("Copy the family's name to the clipboard."));
    // Ctrl+C copies while the list has the focus, and the menu shows the key.
    pitCopyName->setShortcut(QKeySequence::Copy);
    pitCopyName->setShortcutContext(Qt::WidgetShortcut);
    ltbFonts->addAction(pitCopyName);
    pitFavourite = pomList->addAction(tr("Add to &Favourites"));
    pitFavourite->setObjectName(QStringLiteral("pitFavourite"));
    pitFavourite->setStatusTip(tr("Mark the family, which QuickView then lists first."));
    makeDefaultItem(pitViewFont);
}

void FontsPage::bindHandlers()
{
    pnlStyles->installEventFilter(this);
    ltbFonts->viewport()->installEventFilter(this);
    ltbFonts->installEventFilter(this);
    edtFilter->installEventFilter(this);
    connect(edtFilter, &QLineEdit::textChanged, this, &FontsPage::edtFilterChange);
    // Ctrl+F reaches the filter from anywhere in the window while this page shows.
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, edtFilter, [this] { edtFilter->setFocus(Qt::ShortcutFocusReason); });
    // The user's selection changes; the program selects with the list's signals blocked.
    connect(ltbFonts, &OwnerDrawListBox::currentRowChanged, this, &FontsPage::ltbFontsClick);
    connect(ltbFonts, &QAbstractItemView::doubleClicked, this, &FontsPage::ltbFontsDblClick);
    connect(ltbFonts, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        pomListPopup();
        pomList->popup(ltbFonts->viewport()->mapToGlobal(pos));
    });
    connect(memSample, &QPlainTextEdit::textChanged, this, &FontsPage::memSampleChange);
    connect(tbbBold, &QToolButton::clicked, this, &FontsPage::tbbBoldClick);
    connect(tbbItalic, &QToolButton::clicked, this, &FontsPage::tbbItalicClick);
    connect(tbbUnderline, &QToolButton::clicked, this, &FontsPage::tbbUnderlineClick);
    for (QAction *item : {pitAlphaLower, pitAlphaUpper, pitAlphaAll, pitNumbers, pitMixed})
        connect(item, &QAction::triggered, this, [this, item] { pitChangeTextClick(item); });
    for (QAction *item : {pitViewFont, pitPrintFont})
        connect(item, &QAction::triggered, this, [this, item] { pitViewPrintFontClick(item); });
    connect(pitCopyName, &QAction::triggered, this, &FontsPage::pitCopyNameClick);
    connect(pitFavourite, &QAction::triggered, this, &FontsPage::pitFavouriteClick);
    connect(pitRemoveFont, &QAction::triggered, this, &FontsPage::pitRemoveFontClick);
    connect(&m_fonts, &QAbstractItemModel::modelAboutToBeReset, this, &FontsPage::keepPlace);
    connect(&m_fonts, &QAbstractItemModel::modelReset, this, &FontsPage::findPlace);
}

bool FontsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pnlStyles && event->type() == QEvent::Resize)
        pnlStylesResize();
    else if (watched == ltbFonts->viewport() && event->type() == QEvent::MouseMove)
        ltbFontsMouseMove(static_cast<QMouseEvent *>(event));
    else if (watched == ltbFonts->viewport() && event->type() == QEvent::ToolTip)
        return ltbFontsToolTip(static_cast<QHelpEvent &>(*event));
    else if ((watched == edtFilter || watched == ltbFonts) && event->type() == QEvent::KeyPress)
        return edtFilterKeyPress(static_cast<QKeyEvent &>(*event)) || Page::eventFilter(watched, event);
    return Page::eventFilter(watched, event);
}

void FontsPage::keepPlace()
{
    m_keptSelected = selectedFace();
    const int top = ltbFonts->topRow();
    m_keptTop = top >= 0 ? std::optional(m_filter.face(top)) : std::nullopt;
}

// The families that were selected and at the top stay so in the new catalogue; where one is gone,
// the family that followed it takes its place. A new selection goes to the sample, as the user's.
// A list that had no selection, as before the first catalogue came, selects its first family.
void FontsPage::findPlace()
{
    if (m_keptTop)
        ltbFonts->keepTopRow(m_filter.rowAtOrAfter(*std::exchange(m_keptTop, std::nullopt)));
    if (m_filter.filters())
        emit filtered(m_filter.summary());
    if (!m_keptSelected) {
        const QSignalBlocker programSelects(ltbFonts);
        if (ltbFonts->count() > 0)
            ltbFonts->setCurrentRow(0);
        return;
    }
    {
        const QSignalBlocker programSelects(ltbFonts);
        ltbFonts->setCurrentRow(m_filter.rowAtOrAfter(*m_keptSelected));
    }
    if (selectedFace() != std::exchange(m_keptSelected, std::nullopt))
        ltbFontsClick();
}

std::optional<QString> FontsPage::selectedFace() const
{
    const int row = ltbFonts->currentRow();
    if (row < 0 || row >= ltbFonts->count())
        return std::nullopt;
    return m_filter.face(row);
}

// The selected family stays selected while it passes the filter, and shows at the top; else the
// first family that passes is selected. Either way the selection goes to the sample, as the user's.
void FontsPage::edtFilterChange()
{
    const std::optional<QString> before = selectedFace();
    {
        const QSignalBlocker programSelects(ltbFonts);
        m_filter.setFilterText(edtFilter->text());
        if (!selectedFace() && ltbFonts->count() > 0)
            ltbFonts->setCurrentRow(0);
    }
    ltbFonts->keepTopRow(std::max(ltbFonts->currentRow(), 0));
    if (selectedFace() != before)
        ltbFontsClick();
    emit filtered(m_filter.filters() ? m_filter.summary() : QString());
}

// Escape empties the filter, in the field and in the list; Down leaves the field for the list.
bool FontsPage::edtFilterKeyPress(const QKeyEvent &event)
{
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier && !edtFilter->text().isEmpty()) {
        edtFilter->clear();
        return true;
    }
    if (event.key() == Qt::Key_Down && ltbFonts->isVisible() && edtFilter->hasFocus()) {
        ltbFonts->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

void FontsPage::selectFace(const QString &face)
{
    const int row = m_fonts.rowAtOrAfter(face);
    if (row >= 0)
        ltbFonts->setCurrentRow(row);
}

void FontsPage::enter()
{
    // The rows are measured again after a change of the selector size; otherwise names of the
    // new size would be drawn in rows of the old heights, over their neighbours.
    remeasureIfSizeChanged();
    followRowText();
    if (m_options.standardFont) {
        if (ltbFonts->listStyle() == OwnerDrawListBox::Style::OwnerDrawVariable) {
            ltbFonts->setListStyle(OwnerDrawListBox::Style::Standard);
            splSelector->show();
            pnlSample->show();
            applySampleFace();
        }
        applySampleSettings();
    } else if (ltbFonts->listStyle() == OwnerDrawListBox::Style::Standard) {
        pnlSample->hide();
        splSelector->hide();
        ltbFonts->setListStyle(OwnerDrawListBox::Style::OwnerDrawVariable);
    }
}

void FontsPage::setSelectorPixelSize(int pixelSize)
{
    if (pixelSize == m_names.pixelSize())
        return;
    m_names.setPixelSize(pixelSize);
    m_selectorSizeChanged = true;
}

void FontsPage::remeasureIfSizeChanged()
{
    if (std::exchange(m_selectorSizeChanged, false))
        ltbFonts->recreate();
}

void FontsPage::measuringFinished()
{
    if (m_names.takeEstimated())
        ltbFonts->recreate();
}

void FontsPage::ltbFontsMouseMove(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int row = ltbFonts->viewport()->rect().contains(at) ? ltbFonts->indexAt(at).row() : -1;
    emit hovered(row >= 0 ? visibleText(m_filter.face(row)) : QString());
}

// A name cut at the list's edge shows whole in a tooltip, in the tooltip's font; a name that fits
// shows none.
bool FontsPage::ltbFontsToolTip(const QHelpEvent &event)
{
    const QModelIndex index = ltbFonts->indexAt(event.pos());
    const QRect row = ltbFonts->visualRect(index);
    if (!index.isValid() || showsNameWhole(index)) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event.globalPos(), visibleText(m_filter.face(index.row())), ltbFonts->viewport(), row);
    return true;
}

// Whether a row shows its family's name whole: the name and its favourite's mark fit the list's
// width, or a row that shows the sample's text has room for the name after it.
bool FontsPage::showsNameWhole(const QModelIndex &index) const
{
    const int width = ltbFonts->viewport()->width();
    if (ltbFonts->listStyle() == OwnerDrawListBox::Style::Standard) {
        // As the standard style lays its rows out: the name, then the mark, in the list's font.
        QStyleOptionViewItem option;
        option.initFrom(ltbFonts);
        option.font = ltbFonts->font();
        option.widget = ltbFonts;
        option.decorationSize = ltbFonts->iconSize();
        return ltbFonts->itemDelegate()->sizeHint(option, index).width() <= width;
    }
    return m_names.showsNameWhole(index, QSize(width, ltbFonts->visualRect(index).height()), ltbFonts->font());
}

// The rows drawn in their faces show the sample's text, on one line, where the Options page says so
// and the sample has any; a change of what they show measures them anew.
void FontsPage::followRowText()
{
    const QString text = m_options.rowsShowSample ? visibleText(memSample->toPlainText().simplified()) : QString();
    if (text == m_names.rowText())
        return;
    m_names.setRowText(text);
    if (ltbFonts->listStyle() == OwnerDrawListBox::Style::OwnerDrawVariable)
        ltbFonts->recreate();
}

// The sample shows the face the user selects. While the list draws the faces itself the sample is
// hidden and gets the face when it shows: Qt's way to a font by family name searches the whole
// collection, which would make each step through the list cost more the more fonts are installed.
void FontsPage::ltbFontsClick()
{
    if (const std::optional<QString> face = selectedFace()) {
        // The name waits here until applySampleFace() takes it. Of several selections made while
        // the sample is hidden, only the last is applied.
        m_sampleFace = *face;
        if (ltbFonts->listStyle() == OwnerDrawListBox::Style::Standard)
            applySampleFace();
    }
}

void FontsPage::pomListPopup()
{
    const std::optional<QString> face = selectedFace();
    const bool known = face && m_viewer.lookUp(*face);
    pitViewFont->setEnabled(known);
    pitPrintFont->setEnabled(known);
    pitCopyName->setEnabled(face.has_value());
    const bool favourite = face && m_favourites.contains(*face);
    pitFavourite->setText(favourite ? tr("Remove from &Favourites") : tr("Add to &Favourites"));
    pitFavourite->setEnabled(face && (favourite || m_favourites.canAdd(*face)));
    pitRemoveFont->setEnabled(!removableFiles().isEmpty());
}

// The selected family's files, when all of them lie in the user's fonts folder: the system's
// fonts are never touched, nor a family with only some of its files there.
QStringList FontsPage::removableFiles() const
{
    const std::optional<QString> face = selectedFace();
    return face ? m_installer.removableFiles(m_faces.reportsForFace(*face)) : QStringList();
}

// The list follows the files' going, as it follows every change of the installed fonts.
void FontsPage::pitRemoveFontClick()
{
    const std::optional<QString> face = selectedFace();
    const QStringList files = removableFiles();
    if (!face || files.isEmpty())
        return;
    const QString question =
        tr("Remove %1?\n\nIts files go to the trash:\n%2").arg(visibleText(*face), files.join(u'\n'));
    if (plainBox(window(), QMessageBox::Question, tr("Remove Font"), question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    QString error;
    if (!FontInstaller::moveToTrash(files, &error))
        plainBox(window(), QMessageBox::Critical, tr("Error"), error);
}

void FontsPage::pitCopyNameClick()
{
    // The clipboard gets the name as the model gives it, not the visibleText() form shown in the
    // hint and the question.
    if (const std::optional<QString> face = selectedFace())
        QGuiApplication::clipboard()->setText(*face);
}

void FontsPage::pitFavouriteClick()
{
    const std::optional<QString> face = selectedFace();
    if (!face)
        return;
    QString error;
    const bool saved =
        m_favourites.contains(*face) ? m_favourites.remove(*face, &error) : m_favourites.add(*face, &error);
    if (!saved && !error.isEmpty())
        plainBox(window(), QMessageBox::Critical, tr("Error"), error);
}

void FontsPage::ltbFontsDblClick()
{
    // The handler is called directly and not through the action, so a disabled menu item would not
    // stop it; the lookup is therefore made here as well.
    if (const std::optional<QString> face = selectedFace(); face && m_viewer.lookUp(*face))
        pitViewPrintFontClick(pitViewFont);
}

void FontsPage::pitViewPrintFontClick(QAction *sender)
{
    const std::optional<QString> face = selectedFace();
    if (!face)
        return;
    QString error;
    const ViewerCommand::Purpose purpose = sender == pitPrintFont ? ViewerCommand::Print : ViewerCommand::View;
    if (!m_viewer.start(purpose, *face, window()->winId(), &error)) {
        if (!error.isEmpty())
            QMessageBox::critical(window(), tr("Error"), error);
        return;
    }
    window()->raise();
}

void FontsPage::applySampleFace()
{
    if (m_sampleFace.isEmpty())
        return;
    m_faces.letToolkitDraw({m_sampleFace});
    QFont sample = memSample->font();
    sample.setFamily(std::exchange(m_sampleFace, QString()));
    memSample->setFont(sample);
}

void FontsPage::setSampleText(const QString &text)
{
    // Only a different text is a change of the sample.
    if (text != memSample->toPlainText())
        memSample->setPlainText(text);
}

void FontsPage::pitChangeTextClick(QAction *sender)
{
    {
        // Emptying the text quietly keeps memSampleChange() out of this step and makes
        // setSampleText() see a difference even when the same preset is picked again.
        const QSignalBlocker quietly(memSample);
        memSample->clear();
    }
    setSampleText(SampleTexts[sender->data().toInt()]);
    // Has to come last: setting the text runs memSampleChange(), which checks Custom Text. Picking
    // Numbers, with tag 3, puts in "1234567890", moves the check to Custom Text, and this line
    // moves it back to Numbers.
    sender->setChecked(true);
}

void FontsPage::memSampleChange()
{
    pitCustom->setChecked(true);
    followRowText();
}

// The style is read from the button and not toggled, so a call without a click, as from
// applySampleSettings(), brings the sample in line with the button.
void FontsPage::setSampleStyle(QToolButton *button, void (QFont::*set)(bool))
{
    QFont sample = memSample->font();
    (sample.*set)(button->isChecked());
    memSample->setFont(sample);
}

void FontsPage::tbbBoldClick()
{
    setSampleStyle(tbbBold, &QFont::setBold);
}

void FontsPage::tbbItalicClick()
{
    setSampleStyle(tbbItalic, &QFont::setItalic);
}

void FontsPage::tbbUnderlineClick()
{
    setSampleStyle(tbbUnderline, &QFont::setUnderline);
}

void FontsPage::ckbSampleHorizScrollClick(bool shown)
{
    memSample->setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void FontsPage::pnlStylesResize()
{
    // In a strip 200 wide, the button at x 43 becomes 157 wide.
    tbbChangeText->resize(pnlStyles->width() - tbbChangeText->x(), tbbChangeText->height());
}

// The letters' pictures are black, or on a dark palette in its button text colour. The page's
// palette is the new one when it changes; its controls take it after the page.
void FontsPage::applyPictures()
{
    for (QToolButton *button : {tbbBold, tbbItalic, tbbUnderline, tbbChangeText})
        button->setIcon(glyphPicture(button->property("picture").toByteArray().constData(), button->iconSize(), *this));
}

// The stored colour, but where it would not read on a dark palette's pane, the palette's text
// colour; the stored colour stays as it is.
void FontsPage::applySampleColor()
{
    QPalette colours = memSample->palette();
    colours.setColor(QPalette::Text, Contrast::legible(m_sampleColor, palette().color(QPalette::Base),
                                                       palette().color(QPalette::Text)));
    memSample->setPalette(colours);
}

void FontsPage::followPalette()
{
    applyPictures();
    applySampleColor();
}

void FontsPage::applySampleSettings()
{
    m_sampleColor = m_options.sampleColor;
    applySampleColor();

    QFont sample = memSample->font();
    sample.setPixelSize(m_options.samplePixelSize);
    memSample->setFont(sample);

    tbbBoldClick();
    tbbItalicClick();
    tbbUnderlineClick();

    // The first checked preset is picked again; with Custom Text checked, the text stays.
    const QList<QAction *> items = pomText->actions();
    for (qsizetype i = 0; i < qMin<qsizetype>(6, items.size()); ++i) {
        if (items[i]->isChecked()) {
            pitChangeTextClick(items[i]);
            break;
        }
    }
}

QList<StoredControl> FontsPage::storedControls() const
{
    return {{Settings::SampleLines, memSample},
            {Settings::AlphaAll, pitAlphaAll},
            {Settings::AlphaLower, pitAlphaLower},
            {Settings::AlphaUpper, pitAlphaUpper},
            {Settings::CustomText, pitCustom},
            {Settings::Mixed, pitMixed},
            {Settings::Numbers, pitNumbers},
            {Settings::SampleHeight, pnlSample},
            {Settings::Bold, tbbBold},
            {Settings::Italic, tbbItalic},
            {Settings::Underline, tbbUnderline}};
}
