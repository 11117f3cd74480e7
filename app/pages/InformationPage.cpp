// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pages/InformationPage.h"

#include "core/fonts/CodePageCharacters.h"
#include "core/fonts/FaceSource.h"
#include "core/fonts/FontSize.h"
#include "core/text/NameComparison.h"
#include "core/text/VisibleText.h"
#include "fonts/FaceRenderer.h"
#include "fonts/FontLibrary.h"
#include "info/FaceQuery.h"
#include "info/InformationLayout.h"
#include "info/NameList.h"
#include "widgets/Contrast.h"
#include "widgets/Controls.h"
#include "widgets/Panel.h"
#include "widgets/ScrollBar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

using namespace Controls;

namespace {

// Shows the selected family's name, its full names and scripts, and one character at a time in a
// panel drawn in that family. The constructor only creates the controls; bindHandlers connects
// them later. Each enter asks the Fonts page for the selection, refills the boxes, stacks the
// controls by their heights and ends in layOut, which fits them to the page. The script box and
// the two scroll bars feed the panel through their handlers, which enter also calls itself.
// m_panelCharSet and m_panelSymbolCmap carry the state that scbCharChange needs to pick the
// character.
QScrollBar *scrollBar(QWidget *parent, const char *name, QRect place, int min, int max, const QString &hint)
{
    auto *s = make<ScrollBar>(parent, name, place);
    s->setRange(min, max);
    s->setPageStep(8);
    setHint(s, hint);
    return s;
}

// Each entry's name, or its translation in the context whose texts these are (the scripts'
// names), with its value.
void fill(QComboBox *box, const NameList &list, const char *context = nullptr)
{
    for (const NameList::Entry &entry : list.entries())
        box->addItem(context ? QCoreApplication::translate(context, entry.name.toUtf8().constData()) : entry.name,
                     entry.value);
}

// A face's name on a one-line label: its control characters made visible, cut short with an
// ellipsis past maxWidth, and the label no taller than a sane face's text of the label's size.
void showName(QLabel *label, const QString &name, int maxWidth)
{
    // The text is made visible before it is cut, so that the width is measured on what is really
    // shown. The metrics come from the label's own font, which has to be set before this call.
    label->setText(QFontMetrics(label->font()).elidedText(visibleText(name), Qt::ElideRight, maxWidth));
    label->adjustSize();
    const int tallest = FontSize::maxTextHeight(QFontInfo(label->font()).pixelSize());
    label->resize(label->width(), qMin(label->height(), tallest));
}

// The first y below the widget, one more than QRect::bottom would give: a bar at 273 with height
// 16 yields 289.
int bottom(const QWidget *w)
{
    return w->y() + w->height();
}

// Whether the font's face has a glyph for every character of text. The font must not merge other
// fonts into it (QFont::NoFontMerging): then its metrics answer for the face alone, and not for
// the fonts Qt would borrow the characters it lacks from.
bool hasGlyphs(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [&](uint c) { return metrics.inFontUcs4(c); });
}

} // namespace

InformationPage::InformationPage(const FaceSource &faces, const CodePageCharacters &codePages, FontLibrary &library,
                                 QWidget *parent)
    : Page(QStringLiteral("tbsInformation"), tr(" Information "), 30, parent), m_faces(faces), m_codePages(codePages),
      m_library(library)
{
    createControls();
}

void InformationPage::followPalette()
{
    applyGrey();
}

// The size and the character code stand in the palette's grey; on a dark palette where that grey
// would not read on the panel, in its text colour.
void InformationPage::applyGrey()
{
    QPalette grey = palette(); // the panel's, which takes it only after the page
    const QColor panel = grey.color(QPalette::Base);
    grey.setColor(QPalette::PlaceholderText,
                  Contrast::legible(Contrast::over(grey.color(QPalette::PlaceholderText), panel), panel,
                                    grey.color(QPalette::Text)));
    for (QLabel *l : {lblCurrentSize, lblCurrentChar})
        l->setPalette(grey);
}

void InformationPage::createControls()
{
    QWidget *p = this;
    // The labels that tell the selected face stay empty until there is one: the form's captions
    // ("FaceName", "CurrentChar") are no text for the user.
    lblFaceName = label(p, "lblFaceName", QString(), QRect(8, 8, 116, 27));
    lblFaceName->setFont(faceFont(m_faces, QStringLiteral("Arial"), 24));
    lblFaceNameSerif = label(p, "lblFaceNameSerif", QString(), QRect(8, 40, 83, 13));
    bvlTopLine = topLine(p, "bvlTopLine", QRect(8, 59, 217, 4));
    lblFullNames = label(p, "lblFullNames", tr("&Full Names"), QRect(8, 64, 52, 13));
    cmbFullNames = make<QComboBox>(p, "cmbFullNames", QRect(8, 80, 120, 21));
    cmbFullNames->setMaxVisibleItems(2);
    setHint(cmbFullNames, tr("All names in selected font."));
    lblScripts = label(p, "lblScripts", tr("Sc&ripts"), QRect(8, 108, 32, 13));
    cmbScripts = make<QComboBox>(p, "cmbScripts", QRect(8, 124, 120, 21));
    cmbScripts->setMaxVisibleItems(2);
    setHint(cmbScripts, tr("All scripts in selected font."));
    lblSize = label(p, "lblSize", tr("Point &size"), QRect(8, 148, 45, 13));
    scbCharSize = scrollBar(p, "scbCharSize", QRect(8, 164, 140, 16), 10, 144,
                            tr("Decrease or increase size of viewed character."));
    scbChar = scrollBar(p, "scbChar", QRect(8, 273, 140, 16), 0, 255, tr("Previous or next character in font."));
    pnlChar = make<Panel>(p, "pnlChar", QRect(8, 184, 140, 81));
    pnlChar->setBevels(Panel::Bevel::Lowered, Panel::Bevel::None, 0);
    pnlChar->setCaption(QStringLiteral("A"));
    pnlChar->setBackgroundRole(QPalette::Base);
    // The panel shows the face's own glyphs: a character it lacks shows as absent, never drawn in
    // another font.
    QFont panelFont = faceFont(m_faces, QStringLiteral("Pleasantly Plump"), 64);
    panelFont.setStyleStrategy(QFont::NoFontMerging);
    pnlChar->setFont(panelFont);
    const QFont small = faceFont(m_faces, QStringLiteral("MS Sans Serif"), 11);
    lblCurrentSize = label(pnlChar, "lblCurrentSize", QString(), QRect(3, 1, 54, 13));
    lblCurrentChar = label(pnlChar, "lblCurrentChar", QString(), QRect(82, 63, 56, 13));
    lblCurrentChar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *l : {lblCurrentSize, lblCurrentChar}) {
        l->setFont(small);
        l->setForegroundRole(QPalette::PlaceholderText);
        l->adjustSize();
    }
    applyGrey();
    // The right-aligned label grows to the left.
    lblCurrentChar->move(82 + 56 - lblCurrentChar->width(), lblCurrentChar->y());
    lblNoGlyph = label(pnlChar, "lblNoGlyph", tr("This face has no glyph for this character."), QRect(4, 24, 132, 32));
    lblNoGlyph->setFont(small);
    lblNoGlyph->setAlignment(Qt::AlignCenter);
    lblNoGlyph->setWordWrap(true);
    lblNoGlyph->hide();
    lblChar = label(p, "lblChar", tr("&Character"), QRect(8, 292, 46, 13));
    // Every label's accelerator moves the focus to the control below it.
    lblFullNames->setBuddy(cmbFullNames);
    lblScripts->setBuddy(cmbScripts);
    lblSize->setBuddy(scbCharSize);
    lblChar->setBuddy(scbChar);
    scbChar->setAccessibleName(tr("Character"));
    scbCharSize->setAccessibleName(tr("Point size"));
    pnlChar->setFocusPolicy(Qt::TabFocus);
    setTabOrder(cmbFullNames, cmbScripts);
    setTabOrder(cmbScripts, scbCharSize);
    setTabOrder(scbCharSize, scbChar);
    setTabOrder(scbChar, pnlChar);
}

// Call this once: a second call would connect each handler again and run it twice per change.
void InformationPage::bindHandlers()
{
    pnlChar->installEventFilter(this);
    connect(cmbScripts, &QComboBox::activated, this, &InformationPage::cmbScriptsChange); // the user's choices only
    connect(scbChar, &QScrollBar::valueChanged, this, &InformationPage::scbCharChange);
    connect(scbCharSize, &QScrollBar::valueChanged, this, &InformationPage::scbCharSizeChange);
}

// Watches the panel's size so that the character code label stays in its lower right corner. The
// event still goes on to the base class.
bool InformationPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pnlChar && event->type() == QEvent::Resize)
        pnlCharResize();
    return Page::eventFilter(watched, event);
}

void InformationPage::enter()
{
    if (!m_face)
        return;
    const QString face = *m_face;
    m_library.followInstalledFontsNow(); // the face query below asks fontconfig
    m_faces.letToolkitDraw({face});
    // The characters the face lacks come from the page's font, as in the list.
    QFont nameFont = lblFaceName->font();
    nameFont.setFamilies({face, font().family()});
    lblFaceName->setFont(nameFont);
    // The face's sample of its own script follows a name whose letters it lacks.
    showName(lblFaceName, m_library.renderer().shownName(face), maxNameWidth(*this));
    stackControls(face);

    cmbFullNames->clear();
    cmbScripts->clear();
    const NameComparison comparison;
    NameList fullNames(comparison);
    NameList scripts(comparison);
    FaceQuery query;
    FaceInfo::MakeFaceQuery(face, query);
    const FaceFonts fonts = FaceInfo::EnumerateFace(query, m_faces);
    FaceInfo::ListShownFullNames(fullNames, fonts);
    FaceInfo::ListScripts(scripts, fonts);
    fill(cmbFullNames, fullNames);
    fill(cmbScripts, scripts, "Scripts");
    // Selecting from code is no choice of the user's: the panel keeps its character set.
    cmbFullNames->setCurrentIndex(fullNames.isEmpty() ? -1 : 0);
    cmbScripts->setCurrentIndex(scripts.isEmpty() ? -1 : 0);

    m_panelSymbolCmap = FaceInfo::HasSymbolCmap(fonts);
    QFont panelFont = pnlChar->font();
    panelFont.setFamily(face);
    pnlChar->setFont(panelFont);
    scbCharChange();
    scbCharSizeChange();
    layOut();
}

// Stacks the controls under the face name label by the heights they have now.
void InformationPage::stackControls(const QString &face)
{
    // The heights are listed from top to bottom in the order of the controls on the page.
    const InformationLayout::Tops tops = InformationLayout::stack(
        lblFaceName->y(), {lblFaceName->height(), lblFaceNameSerif->height(), lblFullNames->height(),
                           cmbFullNames->height(), lblScripts->height(), cmbScripts->height(), lblSize->height(),
                           scbCharSize->height(), pnlChar->height(), scbChar->height()});
    lblFaceNameSerif->move(lblFaceNameSerif->x(), tops.faceNameSerif);
    showName(lblFaceNameSerif, face, maxNameWidth(*this));
    // The places of scbChar and lblChar are provisional: layOut moves both again once the panel
    // has its final height.
    const std::pair<QWidget *, int> placed[] = {{bvlTopLine, tops.topLine},     {lblFullNames, tops.fullNamesLabel},
                                                {cmbFullNames, tops.fullNames}, {lblScripts, tops.scriptsLabel},
                                                {cmbScripts, tops.scripts},     {lblSize, tops.sizeLabel},
                                                {scbCharSize, tops.sizeBar},    {pnlChar, tops.charPanel},
                                                {scbChar, tops.charBar},        {lblChar, tops.charLabel}};
    for (const auto &[control, top] : placed)
        control->move(control->x(), top);
}

// The character panel takes the width of the page less its margins and all the height the page
// leaves; on a page too short for it, it is hidden and the controls below follow the size bar.
void InformationPage::layOut()
{
    // The panel's left margin is repeated on the right: with x at 8, a page 200 wide gives 200 -
    // 16 = 184.
    const int width = this->width() - 2 * pnlChar->x();
    pnlChar->resize(width, pnlChar->height());
    for (QWidget *w : {static_cast<QWidget *>(cmbFullNames), static_cast<QWidget *>(cmbScripts),
                       static_cast<QWidget *>(scbCharSize), static_cast<QWidget *>(scbChar)})
        w->resize(width, w->height());
    // Depends on the panel's top, so stackControls has to run first when the name's height
    // changes. The result may be zero or less on a short page.
    const int height =
        InformationLayout::charPanelHeight(this->height(), pnlChar->y(), scbChar->height(), lblChar->height());
    pnlChar->resize(width, qMax(0, height));
    pnlChar->setVisible(height > 0);
    // A hidden panel has height 0, so its bottom is its top: with the panel at 184 the bar goes to
    // 189, and a bar 16 high puts the label at 189 + 16 + 3 = 208. The bar moves first because the
    // label is placed from it.
    scbChar->move(scbChar->x(), bottom(pnlChar) + 5);
    lblChar->move(lblChar->x(), bottom(scbChar) + 3);
    bvlTopLine->resize(this->width() - 2 * bvlTopLine->x(), bvlTopLine->height());
}

void InformationPage::scbCharChange()
{
    const int code = scbChar->value();
    const QString character = m_codePages.character(m_panelCharSet, code, m_panelSymbolCmap);
    const bool absent = !hasGlyphs(pnlChar->font(), character);
    pnlChar->setCaption(absent ? QString() : character);
    if (absent)
        pnlChar->setAccessibleName(lblNoGlyph->text()); // what a screen reader says of the panel
    lblNoGlyph->setVisible(absent);
    lblCurrentChar->setText(tr("ASCII: #%1").arg(code));
    lblCurrentChar->adjustSize();
    pnlCharResize();
}

void InformationPage::scbCharSizeChange()
{
    QFont panelFont = pnlChar->font();
    panelFont.setPixelSize(pointsToPixels(*this, scbCharSize->value()));
    pnlChar->setFont(panelFont);
    lblCurrentSize->setText(tr("%1 points").arg(scbCharSize->value()));
    lblCurrentSize->adjustSize();
}

void InformationPage::pnlCharResize()
{
    lblCurrentChar->move(pnlChar->width() - lblCurrentChar->width() - 2, pnlChar->height() - lblCurrentChar->height());
    // The note stands in the middle, between the corners' labels.
    const int width = qMax(0, pnlChar->width() - 2 * lblNoGlyph->x());
    const int height = lblNoGlyph->heightForWidth(width);
    lblNoGlyph->setGeometry(lblNoGlyph->x(), (pnlChar->height() - height) / 2, width, height);
}

// The choice is kept in m_panelCharSet and stays in force when another family is shown, until the
// user picks a script again.
void InformationPage::cmbScriptsChange()
{
    // The ANSI character set (0) is never applied: it stands for the default one (1).
    const int charset = cmbScripts->currentData().toInt();
    m_panelCharSet = charset != 0 ? charset : 1;
    // The panel shows its character anew in the new character set.
    scbCharChange();
}

QList<StoredControl> InformationPage::storedControls() const
{
    return {{Settings::CharPosition, scbChar}, {Settings::CharSize, scbCharSize}};
}
