// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pages/OptionsPage.h"

#include "core/settings/Settings.h"
#include "core/text/IntegerText.h"
#include "widgets/ColorButton.h"
#include "widgets/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Controls;

namespace {

// Builds the controls that choose how the font list and the sample are drawn and how the window
// behaves, and turns their states into plain values for the window. No value is kept beside the
// controls: the getters read them afresh at each call. Handlers are bound only after the controls
// have their creation values, so enter() brings the enabled states and size fields into line. Some
// changes leave at once as signals; the others wait until the window asks.
const QStringList kSizeEntries = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "48", "72"};

// The entries are only suggestions: the field is editable, so its text may be no number, which
// sizeOrDefault() and repair() allow for.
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
    // The size hint counts the caption, so the text must be set first. A caption that needs 150
    // pixels in a 138 pixel place makes the button 150 wide; a shorter one keeps 138.
    b->resize(qMax(place.width(), b->sizeHint().width()), place.height());
    return b;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, const QString &hint, int y)
{
    auto *c = optionButton<QCheckBox>(parent, name, caption, QRect(12, y, 138, 17));
    setHint(c, hint);
    return c;
}

// A size field that holds no integer gets the default of its setting.
void repair(QComboBox *field, Settings::Id id)
{
    // Text that does hold an integer stays as typed. Replacing the text emits editTextChanged, so
    // a caller that must not report an edit blocks the field's signals first.
    if (!integerFromText(field->currentText()))
        field->setEditText(Settings::fallbackText(id));
}

// A size field's integer, or the default of its setting.
int sizeOrDefault(const QComboBox *field, Settings::Id id)
{
    // Leaves the field's text alone, so it can be called while the user is still typing: "14"
    // gives 14, an empty field the setting's default.
    return integerOrDefault(field->currentText(), Settings::fallback(id));
}

} // namespace

OptionsPage::OptionsPage(QWidget *parent) : Page(QStringLiteral("tbsOptions"), tr(" Options "), 40, parent)
{
    createControls();
}

void OptionsPage::createControls()
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    scbOptions = make<QScrollArea>(this, "scbOptions");
    scbOptions->setFrameShape(QFrame::NoFrame);
    scbOptions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scbOptions->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scbOptions->setProperty("helpContext", 40);
    scbOptions->setAccessibleName(tr("Options"));
    scbOptions->setFocusPolicy(Qt::NoFocus); // Tab goes straight to the options inside
    page->addWidget(scbOptions);
    // Made without a parent; setWidget() below hands it to the scroll area, which then owns it.
    auto *content = make<QWidget>(nullptr, "scbOptionsContent");
    // The lowest group ends 424 pixels down; the scroll box keeps a margin of 8 below it.
    content->setMinimumHeight(424 + 8);

    grbSelector = make<QGroupBox>(content, "grbSelector", QRect(8, 8, 161, 103));
    grbSelector->setTitle(tr(" Draw &Selector using "));
    // Radio buttons with the same parent exclude each other, so this pair and the pair in grbList
    // are independent choices.
    robStandard =
        optionButton<QRadioButton>(grbSelector, "robStandard", tr("a standard readable font"), QRect(12, 21, 138, 17));
    robCustom = optionButton<QRadioButton>(grbSelector, "robCustom", tr("the font itself"), QRect(12, 45, 138, 17));
    lblSelectorSizeCaption = label(grbSelector, "lblSelectorSizeCaption", tr("Font Size"), QRect(12, 73, 44, 13));
    cmbSelectorSize = sizeBox(grbSelector, "cmbSelectorSize", tr("Size of font in Selector."), QRect(104, 69, 45, 21));
    // Screen readers announce a size field by its label (the label relation), not by its number.
    lblSelectorSizeCaption->setBuddy(cmbSelectorSize);

    grbSample = make<QGroupBox>(content, "grbSample", QRect(8, 119, 161, 102));
    grbSample->setTitle(tr(" S&ample "));
    lblSampleSize = label(grbSample, "lblSampleSize", tr("Font Size"), QRect(12, 20, 44, 13));
    cmbSampleSize = sizeBox(grbSample, "cmbSampleSize", tr("Size of font in sample-window"), QRect(104, 16, 45, 21));
    lblSampleSize->setBuddy(cmbSampleSize);
    lblSampleColor = label(grbSample, "lblSampleColor", tr("Text Color"), QRect(12, 49, 48, 13));
    colbtnSampletext = make<ColorButton>(grbSample, "colbtnSampletext", QRect(104, 45, 45, 22));
    colbtnSampletext->setAccessibleName(tr("Text Color"));
    setHint(colbtnSampletext, tr("Fontcolor used in sample-window."));
    ckbSampleHorizScroll = checkBox(grbSample, "ckbSampleHorizScroll", tr("Horizontal scrollbar"),
                                    tr("Puts a horizontal scrollbar in sample-window."), 75);

    grbOther = make<QGroupBox>(content, "grbOther", QRect(8, 229, 162, 122));
    grbOther->setTitle(tr(" &Other "));
    ckbTopMost = checkBox(grbOther, "ckbTopMost", tr("Show window on Top"),
                          tr("Keep this window above *all* other windows."), 20);
    ckbTray = checkBox(grbOther, "ckbTray", tr("Minimize to tray"), tr("Minimize window to tray."), 45);
    ckbStatusbar = checkBox(grbOther, "ckbStatusbar", tr("Show hints"), tr("Show hints in bottom of window."), 70);
    ckbEnableAbout =
        checkBox(grbOther, "ckbEnableAbout", tr("Show About tab"), tr("Show About-tab in bottom-right of window."), 95);
    // What the rows of the list drawn in their faces show: below the rest, which keeps its places.
    grbList = make<QGroupBox>(content, "grbList", QRect(8, 359, 162, 65));
    grbList->setTitle(tr(" Show in the &list "));
    robListNames = optionButton<QRadioButton>(grbList, "robListNames", tr("the family names"), QRect(12, 20, 138, 17));
    robListSample = optionButton<QRadioButton>(grbList, "robListSample", tr("the sample text"), QRect(12, 42, 138, 17));
    setHint(robListSample, tr("Each family shows the sample's text in its face, its name where there is room."));
    scbOptions->setWidget(content);
    // The content follows the viewport's size but does not shrink below its minimum height. It has
    // no layout to supply one, so without the 432 pixels set above the vertical bar would not
    // appear and the lowest groups could be cut off.
    scbOptions->setWidgetResizable(true);
    // Each call puts its second control right after its first, so the calls form one chain from
    // top to bottom; a control added in between needs a link on both sides.
    setTabOrder(robStandard, robCustom);
    setTabOrder(robCustom, cmbSelectorSize);
    setTabOrder(cmbSelectorSize, cmbSampleSize);
    setTabOrder(cmbSampleSize, colbtnSampletext);
    setTabOrder(colbtnSampletext, ckbSampleHorizScroll);
    setTabOrder(ckbSampleHorizScroll, ckbTopMost);
    setTabOrder(ckbTopMost, ckbTray);
    setTabOrder(ckbTray, ckbStatusbar);
    setTabOrder(ckbStatusbar, ckbEnableAbout);
    setTabOrder(ckbEnableAbout, robListNames);
    setTabOrder(robListNames, robListSample);
}

void OptionsPage::bindHandlers()
{
    // Fires for each typed character as well as for a chosen entry. The sample size has no such
    // link: the window reads it when it enters the Fonts page.
    connect(cmbSelectorSize, &QComboBox::editTextChanged, this, &OptionsPage::selectorSizeChanged);
    for (QRadioButton *r : {robStandard, robCustom}) {
        // A switch toggles both buttons, one off and one on; acting on the checked one alone runs
        // the handler once.
        connect(r, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                handleSampleControls();
        });
    }
    connect(ckbSampleHorizScroll, &QCheckBox::toggled, this, &OptionsPage::sampleScrollBarToggled);
    connect(ckbTopMost, &QCheckBox::toggled, this, &OptionsPage::topMostToggled);
    connect(ckbStatusbar, &QCheckBox::toggled, this, &OptionsPage::hintsToggled);
    connect(ckbEnableAbout, &QCheckBox::toggled, this, &OptionsPage::aboutTabToggled);
    // "Minimize to tray" re-applies the About tab's visibility and does nothing else.
    connect(ckbTray, &QCheckBox::toggled, this, &OptionsPage::aboutTabToggled);
}

void OptionsPage::enter()
{
    handleSampleControls();
    // Sent before the repair, which cannot change the result: selectorSize() already gives the
    // default for a field without an integer.
    emit remeasureDue();
    // Repairing a field is no edit of the user's.
    const QSignalBlocker repairing(cmbSelectorSize);
    repair(cmbSelectorSize, Settings::SelectorSize);
    repairSampleSize();
    layOut();
}

void OptionsPage::repairSampleSize()
{
    // No signal is blocked here, since bindHandlers() connects none of this field's. The window
    // also calls this before it passes the sample size to the Fonts page.
    repair(cmbSampleSize, Settings::SampleSize);
}

void OptionsPage::layOut()
{
    // The groups start 8 pixels from the left, so 16 less than the page leaves 8 on the right too.
    // At a page width of 230 they are 214 wide, and a field 45 wide moves to 214 - 45 - 12 = 157.
    grbSelector->setFixedWidth(width() - 16);
    cmbSelectorSize->move(grbSelector->width() - cmbSelectorSize->width() - 12, cmbSelectorSize->y());
    grbSample->setFixedWidth(grbSelector->width());
    colbtnSampletext->move(grbSample->width() - colbtnSampletext->width() - 12, colbtnSampletext->y());
    // Lines the size field up with the colour button, so the button must have moved first.
    cmbSampleSize->move(colbtnSampletext->x(), cmbSampleSize->y());
    grbOther->setFixedWidth(grbSelector->width());
    grbList->setFixedWidth(grbSelector->width());
}

void OptionsPage::handleSampleControls()
{
    const bool enabled = !robCustom->isChecked();
    const QList<QWidget *> sampleSettings = {lblSampleSize, cmbSampleSize, lblSampleColor, colbtnSampletext,
                                             ckbSampleHorizScroll};
    for (QWidget *control : sampleSettings)
        control->setEnabled(enabled);
    // The rows show the sample's text only when they are drawn in their faces.
    grbList->setEnabled(!enabled);
}

bool OptionsPage::standardFont() const
{
    return robStandard->isChecked();
}

// The choice stays set while its group is disabled, so this can be true when standardFont() is
// true as well; the caller has to weigh both.
bool OptionsPage::listShowsSample() const
{
    return robListSample->isChecked();
}

int OptionsPage::selectorSize() const
{
    return sizeOrDefault(cmbSelectorSize, Settings::SelectorSize);
}

int OptionsPage::sampleSize() const
{
    return sizeOrDefault(cmbSampleSize, Settings::SampleSize);
}

QColor OptionsPage::sampleColor() const
{
    return ColorButton::toQColor(colbtnSampletext->color());
}

bool OptionsPage::topMost() const
{
    return ckbTopMost->isChecked();
}

bool OptionsPage::minimizeToTray() const
{
    return ckbTray->isChecked();
}

bool OptionsPage::showHints() const
{
    return ckbStatusbar->isChecked();
}

bool OptionsPage::showAboutTab() const
{
    return ckbEnableAbout->isChecked();
}

// The control's type picks the property: "checked" for check boxes and radio buttons,
// "currentText" for the size fields, "color" for the colour button. Size fields are thus handed
// over as text, not as integers, and each radio button has a setting of its own.
QList<StoredControl> OptionsPage::storedControls() const
{
    return {{Settings::SampleHorizScroll, ckbSampleHorizScroll},
            {Settings::TopMost, ckbTopMost},
            {Settings::Tray, ckbTray},
            {Settings::Statusbar, ckbStatusbar},
            {Settings::EnableAbout, ckbEnableAbout},
            {Settings::SelectorSize, cmbSelectorSize},
            {Settings::SampleSize, cmbSampleSize},
            {Settings::SampleColor, colbtnSampletext},
            {Settings::StandardFont, robStandard},
            {Settings::OwnFont, robCustom},
            {Settings::ListNames, robListNames},
            {Settings::ListSample, robListSample}};
}
