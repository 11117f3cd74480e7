// The Information page: the selected face's names and scripts, and the character viewer.

#include "app/tprfrm.h"
#include "core/fonts/FaceSource.h"
#include "core/fonts/FontSize.h"
#include "core/text/NameComparison.h"
#include "core/text/VisibleText.h"
#include "info/FaceQuery.h"
#include "info/InformationLayout.h"
#include "info/NameList.h"
#include "platform/CodePageText.h"
#include "widgets/OwnerDrawListBox.h"
#include "widgets/Panel.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

namespace {

void fill(QComboBox *box, const NameList &list)
{
    for (const NameList::Entry &entry : list.entries())
        box->addItem(entry.name, entry.value);
}

// A face's name on a one-line label: its control characters made visible, cut short with an
// ellipsis past maxWidth, and the label no taller than a sane face's text of the label's size.
void showName(QLabel *label, const QString &face, int maxWidth)
{
    label->setText(QFontMetrics(label->font()).elidedText(visibleText(face), Qt::ElideRight, maxWidth));
    label->adjustSize();
    const int tallest = FontSize::maxTextHeight(QFontInfo(label->font()).pixelSize());
    label->resize(label->width(), qMin(label->height(), tallest));
}

int bottom(const QWidget *w)
{
    return w->y() + w->height();
}

} // namespace

void TfrmMain::enterInformationPage()
{
    if (ltbFonts->currentRow() < 0)
        return;
    const QString &face = FFontList.at(ltbFonts->currentRow());
    followInstalledFonts();
    QFont nameFont = lblFaceName->font();
    nameFont.setFamily(face);
    lblFaceName->setFont(nameFont);
    showName(lblFaceName, face, maxNameWidth());
    stackInformationPage(face);

    cmbFullNames->clear();
    cmbScripts->clear();
    const NameComparison comparison;
    NameList fullNames(comparison);
    NameList scripts(comparison);
    FaceQuery query;
    FaceInfo::MakeFaceQuery(face, query);
    const FaceFonts fonts = FaceInfo::EnumerateFace(query, FFaces);
    FaceInfo::ListFullNames(fullNames, fonts);
    FaceInfo::ListScripts(scripts, fonts);
    fill(cmbFullNames, fullNames);
    fill(cmbScripts, scripts);
    // Selecting from code is no choice of the user's: the panel keeps its character set.
    cmbFullNames->setCurrentIndex(fullNames.isEmpty() ? -1 : 0);
    cmbScripts->setCurrentIndex(scripts.isEmpty() ? -1 : 0);

    FPanelSymbolCmap = FaceInfo::HasSymbolCmap(fonts);
    QFont panelFont = pnlChar->font();
    panelFont.setFamily(face);
    pnlChar->setFont(panelFont);
    scbCharChange();
    scbCharSizeChange();
    pnlWindowResize();
}

// Stacks the controls under the face name label by the heights they have now.
void TfrmMain::stackInformationPage(const QString &face)
{
    const InformationLayout::Tops tops = InformationLayout::stack(
        lblFaceName->y(), {lblFaceName->height(), lblFaceNameSerif->height(), lblFullNames->height(),
                           cmbFullNames->height(), lblScripts->height(), cmbScripts->height(), lblSize->height(),
                           scbCharSize->height(), pnlChar->height(), scbChar->height()});
    lblFaceNameSerif->move(lblFaceNameSerif->x(), tops.faceNameSerif);
    showName(lblFaceNameSerif, face, maxNameWidth());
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
void TfrmMain::layoutInformationPage()
{
    const int width = tbsInformation->width() - 2 * pnlChar->x();
    pnlChar->resize(width, pnlChar->height());
    for (QWidget *w : {static_cast<QWidget *>(cmbFullNames), static_cast<QWidget *>(cmbScripts),
                       static_cast<QWidget *>(scbCharSize), static_cast<QWidget *>(scbChar)})
        w->resize(width, w->height());
    const int height = InformationLayout::charPanelHeight(tbsInformation->height(), pnlChar->y(), scbChar->height(),
                                                          lblChar->height());
    pnlChar->resize(width, qMax(0, height));
    pnlChar->setVisible(height > 0);
    scbChar->move(scbChar->x(), bottom(pnlChar) + 5);
    lblChar->move(lblChar->x(), bottom(scbChar) + 3);
    bvlTopLine->resize(tbsInformation->width() - 2 * bvlTopLine->x(), bvlTopLine->height());
}

void TfrmMain::scbCharChange()
{
    const int code = scbChar->value();
    pnlChar->setCaption(CodePageText::character(FPanelCharSet, code, FPanelSymbolCmap, QLocale()));
    lblCurrentChar->setText(QStringLiteral("ASCII: #") + QString::number(code));
    lblCurrentChar->adjustSize();
    pnlCharResize();
}

void TfrmMain::scbCharSizeChange()
{
    QFont panelFont = pnlChar->font();
    panelFont.setPixelSize(pointsToPixels(scbCharSize->value()));
    pnlChar->setFont(panelFont);
    lblCurrentSize->setText(QString::number(scbCharSize->value()) + QStringLiteral(" points"));
    lblCurrentSize->adjustSize();
}

void TfrmMain::pnlCharResize()
{
    lblCurrentChar->move(pnlChar->width() - lblCurrentChar->width() - 2, pnlChar->height() - lblCurrentChar->height());
}

void TfrmMain::cmbScriptsChange()
{
    // The ANSI character set (0) is never applied: it stands for the default one (1).
    const int charset = cmbScripts->currentData().toInt();
    FPanelCharSet = charset != 0 ? charset : 1;
    // The panel shows its character anew in the new character set.
    scbCharChange();
}
