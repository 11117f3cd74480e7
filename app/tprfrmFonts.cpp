// The Fonts page: the font list in its two drawing modes, and the sample pane.

#include "app/tprfrm.h"
#include "core/fonts/FaceSource.h"
#include "core/fonts/FontSize.h"
#include "core/settings/Settings.h"
#include "core/text/IntegerText.h"
#include "core/text/VisibleText.h"
#include "fonts/FaceRenderer.h"
#include "widgets/ColorButton.h"
#include "widgets/OwnerDrawListBox.h"
#include "widgets/Panel.h"
#include "widgets/Splitter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

namespace {

// The preset sample texts, by the Tag of their menu items.
const QString SampleTexts[] = {
    QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"),
    QStringLiteral("1234567890"),
    QStringLiteral(";,:.*!") + u'"' + QStringLiteral("#\u00A4%&/()=+?|ABCXYZabcxyz123"),
};

} // namespace

int TfrmMain::pointsToPixels(int points) const
{
    return FontSize::pixels(points, screen()->logicalDotsPerInch(), QFontInfo(font()).pixelSize());
}

// A name wider than the screen is cut short with an ellipsis; the status bar shows it whole.
int TfrmMain::maxNameWidth() const
{
    return screen()->availableGeometry().width();
}

// The selector size is read afresh at every use.
int TfrmMain::selectorPixelSize() const
{
    return pointsToPixels(integerOrDefault(cmbSelectorSize->currentText(), Settings::fallback(Settings::SelectorSize)));
}

FaceRenderer &TfrmMain::faceRenderer()
{
    if (!FRenderer)
        FRenderer = std::make_unique<FaceRenderer>(FFaces.regularFonts(), FFontFiles);
    return *FRenderer;
}

// The catalogue stays as it was made at start-up, but a face is drawn from the file it has now.
void TfrmMain::followInstalledFonts()
{
    if (FFaces.bringUpToDate()) {
        FRenderer.reset();
        emit installedFontsChanged();
    }
}

void TfrmMain::takeMeasures(const FaceMeasures &measures)
{
    faceRenderer().addMeasures(measures);
}

void TfrmMain::measuringUnderway(bool underway)
{
    FMeasuringUnderway = underway;
    // Rows sized before their faces were measured get their own heights now.
    if (!underway && std::exchange(FListEstimated, false))
        ltbFonts->recreate();
}

// While the faces are measured elsewhere, one not measured yet is given the size of its name in
// the standard face at that size, not measured from its file here: measuring thousands of font
// files would keep the list or the menu from showing for seconds.
std::optional<QSize> TfrmMain::estimatedSize(const QString &face, QFont standard, int pixelSize)
{
    if (!FMeasuringUnderway || faceRenderer().isMeasured(face))
        return std::nullopt;
    standard.setPixelSize(pixelSize);
    const QFontMetrics metrics(standard);
    return QSize(metrics.horizontalAdvance(visibleText(face)), metrics.height());
}

// The names drawn while the window showed are given back; the tray's menu draws few.
void TfrmMain::hideEvent(QHideEvent *event)
{
    if (FRenderer)
        FRenderer->release();
    FramedWindow::hideEvent(event);
}

void TfrmMain::enterFontsPage()
{
    // The rows are measured again after a change of the selector size; otherwise names of the
    // new size would be drawn in rows of the old heights, over their neighbours.
    if (SelectorSizeChanged) {
        ltbFonts->recreate();
        SelectorSizeChanged = false;
    }
    if (robStandard->isChecked()) {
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
    pnlWindowResize();
}

void TfrmMain::ltbFontsMeasureItem(int index, int &height)
{
    const QString &face = FFontList.at(index);
    const int size = selectorPixelSize();
    const std::optional<QSize> estimate = estimatedSize(face, ltbFonts->font(), size);
    FListEstimated = FListEstimated || estimate;
    height = (estimate ? estimate->height() : faceRenderer().textHeight(face, size)) + 4;
}

void TfrmMain::ltbFontsDrawItem(QPainter &canvas, int index, const QRect &rect)
{
    canvas.fillRect(rect, canvas.brush());
    const QString &face = FFontList.at(index);
    faceRenderer().drawName(canvas, rect.topLeft() + QPoint(2, 2), face, selectorPixelSize(), maxNameWidth());
    // A line in the button-face colour on the row's bottom pixel row separates it from the next.
    canvas.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), palette().button());
}

void TfrmMain::ltbFontsMouseMove(QMouseEvent *event)
{
    QFont bold = stbMainPanel->font();
    bold.setBold(true);
    stbMainPanel->setFont(bold);
    const QPoint at = event->position().toPoint();
    const int row = ltbFonts->viewport()->rect().contains(at) ? ltbFonts->indexAt(at).row() : -1;
    stbMainPanel->setText(row >= 0 ? visibleText(FFontList.at(row)) : QString());
}

void TfrmMain::cmbSelectorSizeChange()
{
    SelectorSizeChanged = true;
}

// The sample shows the face the user selects. While the list draws the faces itself the sample is
// hidden and gets the face when it shows: Qt's way to a font by family name searches the whole
// collection, which would make each step through the list cost more the more fonts are installed.
void TfrmMain::ltbFontsClick()
{
    if (const int row = ltbFonts->currentRow(); row >= 0) {
        FSampleFace = FFontList.at(row);
        if (ltbFonts->listStyle() == OwnerDrawListBox::Style::Standard)
            applySampleFace();
    }
}

void TfrmMain::applySampleFace()
{
    if (FSampleFace.isEmpty())
        return;
    QFont sample = memSample->font();
    sample.setFamily(std::exchange(FSampleFace, QString()));
    memSample->setFont(sample);
}

void TfrmMain::setSampleText(const QString &text)
{
    // Only a different text is a change of the sample.
    if (text != memSample->toPlainText())
        memSample->setPlainText(text);
}

void TfrmMain::pitChangeTextClick(QAction *sender)
{
    {
        const QSignalBlocker quietly(memSample);
        memSample->clear();
    }
    setSampleText(SampleTexts[sender->data().toInt()]);
    sender->setChecked(true);
}

void TfrmMain::memSampleChange()
{
    pitCustom->setChecked(true);
}

void TfrmMain::setSampleStyle(QToolButton *button, void (QFont::*set)(bool))
{
    QFont sample = memSample->font();
    (sample.*set)(button->isChecked());
    memSample->setFont(sample);
}

void TfrmMain::tbbBoldClick()
{
    setSampleStyle(tbbBold, &QFont::setBold);
}

void TfrmMain::tbbItalicClick()
{
    setSampleStyle(tbbItalic, &QFont::setItalic);
}

void TfrmMain::tbbUnderlineClick()
{
    setSampleStyle(tbbUnderline, &QFont::setUnderline);
}

void TfrmMain::ckbSampleHorizScrollClick()
{
    memSample->setHorizontalScrollBarPolicy(ckbSampleHorizScroll->isChecked() ? Qt::ScrollBarAlwaysOn
                                                                              : Qt::ScrollBarAlwaysOff);
}

void TfrmMain::pnlStylesResize()
{
    tbbChangeText->resize(pnlStyles->width() - tbbChangeText->x(), tbbChangeText->height());
}

void TfrmMain::applySampleSettings()
{
    QPalette colours = memSample->palette();
    colours.setColor(QPalette::Text, ColorButton::toQColor(colbtnSampletext->color()));
    memSample->setPalette(colours);

    const std::optional<qint32> size = integerFromText(cmbSampleSize->currentText());
    if (!size)
        cmbSampleSize->setEditText(Settings::fallbackText(Settings::SampleSize));
    QFont sample = memSample->font();
    sample.setPixelSize(pointsToPixels(size.value_or(Settings::fallback(Settings::SampleSize))));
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
