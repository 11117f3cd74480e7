// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FaceNameDelegate.h"

#include "core/text/VisibleText.h"
#include "fonts/FaceRenderer.h"
#include "fonts/FontLibrary.h"
#include "fonts/FontListModel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kMargin = 2;
// Between a sample and the family's name after it.
constexpr int kNameGap = 12;

QFont atSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

// The model and the library are held by reference and must outlive the delegate.
FaceNameDelegate::FaceNameDelegate(const FontListModel &model, FontLibrary &library, std::function<int()> pixelSize)
    : m_model(model), m_library(library), m_pixelSize(std::move(pixelSize))
{
}

QSize FaceNameDelegate::itemSize(int index, int pixelSize, const QFont &standIn, bool &estimated) const
{
    const QString face = m_model.face(index);
    estimated = m_library.waitsForMeasures(face);
    QSize size;
    if (estimated) {
        size = estimatedSize(visibleText(face), standIn, pixelSize);
    } else {
        size = m_library.renderer().nameSize(face, pixelSize, standIn);
    }
    // A name of 100 by 20 pixels gives an item of 104 by 24.
    return size + QSize(2 * kMargin, 2 * kMargin);
}

// The sum of the characters' advances, each taken from Qt once, and the stand-in's height: laying
// out thousands of names' texts, with their kerning and shaping, took Qt a good part of a second,
// and an estimate stands only until the face is measured. QuickView asks this of every row.
QSize FaceNameDelegate::estimatedSize(const QString &text, const QFont &standIn, int pixelSize) const
{
    if (!(standIn == m_estimateStandIn) || pixelSize != m_estimatePixelSize) {
        m_estimateStandIn = standIn;
        m_estimatePixelSize = pixelSize;
        m_estimateFont = atSize(standIn, pixelSize);
        m_estimateHeight = QFontMetrics(m_estimateFont).height();
        m_advances.clear();
    }
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair counts as one character, and adding pair to i skips its second half.
        // The bound on i + 1 keeps a high surrogate at the text's end from reading past it; a lone
        // one is looked up by its own code.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        i += pair;
        auto advance = m_advances.constFind(c);
        if (advance == m_advances.constEnd())
            advance = m_advances.insert(c, QFontMetrics(m_estimateFont).horizontalAdvance(QString::fromUcs4(&c, 1)));
        width += *advance;
    }
    return QSize(width, m_estimateHeight);
}

void FaceNameDelegate::drawName(QPainter &canvas, int index, const QRect &rect, int maxWidth,
                                const QFont &standIn) const
{
    // Filled first, margins included, as the fill would otherwise cover the name.
    canvas.fillRect(rect, canvas.brush());
    m_library.renderer().drawName(canvas, rect.topLeft() + QPoint(kMargin, kMargin), m_model.face(index), pixelSize(),
                                  maxWidth, standIn);
}

void FaceNameDelegate::ltbFontsMeasureItem(int index, int &height, const QFont &standIn, bool &estimated) const
{
    height = itemSize(index, pixelSize(), standIn, estimated).height();
}

int FaceNameDelegate::ltbFontsNameWidth(int index, const QFont &standIn) const
{
    // The flag is dropped here: the caller is not told when the width is an estimate.
    bool estimated = false;
    return itemSize(index, pixelSize(), standIn, estimated).width();
}

void FaceNameDelegate::ltbFontsMeasureText(int index, const QString &text, int &height, const QFont &standIn,
                                           bool &estimated) const
{
    const QString face = m_model.face(index);
    const int pixels = pixelSize();
    estimated = m_library.waitsForMeasures(face);
    if (estimated) {
        height = estimatedSize(text, standIn, pixels).height() + 2 * kMargin;
        return;
    }
    QList<char32_t> characters;
    for (const uint c : text.toUcs4())
        characters.append(c);
    const bool lacking = !m_library.coverage().hasCharacters(face, characters);
    height = m_library.renderer().textHeight(face, lacking, pixels, standIn) + 2 * kMargin;
}

bool FaceNameDelegate::ltbFontsTextLeavesRoomForName(int index, const QString &text, QSize size,
                                                     const QFont &standIn) const
{
    const QString face = m_model.face(index);
    const int textWidth = m_library.renderer().textSize(face, text, pixelSize(), standIn).width();
    const QFontMetrics metrics(standIn);
    return textWidth + kNameGap + metrics.horizontalAdvance(visibleText(face)) + 2 * kMargin <= size.width() &&
           metrics.height() + 2 * kMargin <= size.height();
}

void FaceNameDelegate::ltbFontsDrawText(QPainter &canvas, int index, const QString &text, const QRect &rect,
                                        int reserved, const QFont &standIn, const QBrush &separator) const
{
    canvas.fillRect(rect, canvas.brush());
    const QString face = m_model.face(index);
    const int pixels = pixelSize();
    FaceRenderer &renderer = m_library.renderer();
    // A row 200 wide with 30 reserved leaves a room of 200 - 4 - 30 = 166.
    const QRect room = rect.adjusted(kMargin, kMargin, -kMargin - reserved, -kMargin);
    // The size goes in with its margins, which the test adds itself: here 170, too narrow for a
    // need of 176, so the name is left out.
    if (ltbFontsTextLeavesRoomForName(index, text, rect.size() - QSize(reserved, 0), standIn)) {
        const int textWidth = renderer.textSize(face, text, pixels, standIn).width();
        renderer.drawText(canvas, room.topLeft(), face, text, pixels, textWidth, standIn);
        canvas.setFont(standIn);
        // Text and name share the room from opposite ends; the test above keeps at least kNameGap
        // between them.
        canvas.drawText(room, Qt::AlignRight | Qt::AlignVCenter, visibleText(face));
    } else {
        renderer.drawText(canvas, room.topLeft(), face, text, pixels, room.width(), standIn);
    }
    // Drawn last, over the row's fill; it lies within the bottom margin.
    canvas.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), separator);
}

void FaceNameDelegate::ltbFontsDrawItem(QPainter &canvas, int index, const QRect &rect, int maxWidth,
                                        const QFont &standIn, const QBrush &separator) const
{
    drawName(canvas, index, rect, maxWidth, standIn);
    canvas.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), separator);
}

void FaceNameDelegate::QuickViewMeasureItem(int index, int pixelSize, int &width, int &height, const QFont &standIn,
                                            int maxWidth, bool &estimated) const
{
    const QSize size = itemSize(index, pixelSize, standIn, estimated);
    width = qMin(size.width(), maxWidth);
    height = size.height();
}

void FaceNameDelegate::QuickViewDrawItem(QPainter &canvas, int index, const QRect &rect, int maxWidth,
                                         const QFont &standIn) const
{
    // The same sum as the measured width before maxWidth bounds it, so it tells whether the item
    // was cut.
    const int nameWidth =
        m_library.renderer().nameSize(m_model.face(index), pixelSize(), standIn).width() + 2 * kMargin;
    // With maxWidth 300, a name of 310 makes 314, and in an item 300 wide it may take 296. A name
    // of 100 gets the full 300 as its limit, so a small difference from its measured width does
    // not cut it.
    drawName(canvas, index, rect, nameWidth > maxWidth ? rect.width() - 2 * kMargin : maxWidth, standIn);
}
