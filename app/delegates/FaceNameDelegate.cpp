// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/delegates/FaceNameDelegate.h"

#include "core/text/VisibleText.h"
#include "fonts/FaceRenderer.h"
#include "fonts/FontLibrary.h"
#include "fonts/FontListModel.h"
#include "widgets/Controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kMargin = 2;
// Between a sample and the family's name after it.
constexpr int kNameGap = 12;
// The room of a favourite's mark at a list row's end.
constexpr int kFavouriteMarkWidth = 16;

QFont atSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

QString faceOf(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toString();
}

int favouriteMarkWidth(const QModelIndex &index)
{
    return index.data(FontListModel::FavouriteRole).toBool() ? kFavouriteMarkWidth : 0;
}

// Names are cut short only past the screen's width.
int maxWidth(const QStyleOptionViewItem &option)
{
    return option.widget ? Controls::maxNameWidth(*option.widget) : QWIDGETSIZE_MAX;
}

} // namespace

FaceNameDelegate::FaceNameDelegate(FontLibrary &library, Look look, QObject *parent)
    : QStyledItemDelegate(parent), m_library(library), m_look(look)
{
}

// A face that waits for its measures is estimated.
QSize FaceNameDelegate::nameSize(const QString &face, bool estimated, const QFont &standIn) const
{
    const QSize size = estimated ? estimatedSize(visibleText(face), standIn)
                                 : m_library.renderer().nameSize(face, m_pixelSize, standIn);
    return size + QSize(2 * kMargin, 2 * kMargin);
}

// The height of a row that shows other text than the name, from the face's measures and whether
// the face has the text's characters, without a file read.
int FaceNameDelegate::textHeight(const QString &face, bool estimated, const QFont &standIn) const
{
    if (estimated)
        return estimatedSize(m_rowText, standIn).height() + 2 * kMargin;
    QList<char32_t> characters;
    for (const uint c : m_rowText.toUcs4())
        characters.append(c);
    const bool lacking = !m_library.coverage().hasCharacters(face, characters);
    return m_library.renderer().textHeight(face, lacking, m_pixelSize, standIn) + 2 * kMargin;
}

// The sum of the characters' advances, each taken from Qt once, and the stand-in's height: laying
// out thousands of names' texts, with their kerning and shaping, took Qt a good part of a second,
// and an estimate stands only until the face is measured. QuickView asks this of every row.
QSize FaceNameDelegate::estimatedSize(const QString &text, const QFont &standIn) const
{
    if (!(standIn == m_estimateStandIn) || m_pixelSize != m_estimatePixelSize) {
        m_estimateStandIn = standIn;
        m_estimatePixelSize = m_pixelSize;
        m_estimateFont = atSize(standIn, m_pixelSize);
        m_estimateHeight = QFontMetrics(m_estimateFont).height();
        m_advances.clear();
    }
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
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

QSize FaceNameDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString face = faceOf(index);
    const bool estimated = m_library.waitsForMeasures(face);
    m_estimated = m_estimated || estimated;
    if (m_look == Look::MenuItem) {
        const QSize size = nameSize(face, estimated, option.font);
        return QSize(qMin(size.width(), maxWidth(option)), size.height());
    }
    const int height = m_rowText.isEmpty() ? nameSize(face, estimated, option.font).height()
                                           : textHeight(face, estimated, option.font);
    return QSize(option.rect.width(), height);
}

bool FaceNameDelegate::textLeavesRoomForName(const QString &face, QSize size, const QFont &standIn) const
{
    const int textWidth = m_library.renderer().textSize(face, m_rowText, m_pixelSize, standIn).width();
    const QFontMetrics metrics(standIn);
    return textWidth + kNameGap + metrics.horizontalAdvance(visibleText(face)) + 2 * kMargin <= size.width() &&
           metrics.height() + 2 * kMargin <= size.height();
}

bool FaceNameDelegate::showsNameWhole(const QModelIndex &index, QSize size, const QFont &standIn) const
{
    const QString face = faceOf(index);
    const QSize room = size - QSize(favouriteMarkWidth(index), 0);
    if (!m_rowText.isEmpty())
        return textLeavesRoomForName(face, room, standIn);
    return nameSize(face, m_library.waitsForMeasures(face), standIn).width() <= room.width();
}

void FaceNameDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    if (m_look == Look::MenuItem)
        paintMenuItem(*painter, option, index);
    else
        paintListRow(*painter, option, index);
    painter->restore();
}

void FaceNameDelegate::paintListRow(QPainter &canvas, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &pal = option.palette;
    canvas.setBrush(selected ? pal.highlight() : pal.base());
    canvas.setPen(selected ? pal.highlightedText().color() : pal.text().color());
    canvas.setFont(option.font);
    const QString face = faceOf(index);
    if (m_rowText.isEmpty())
        drawName(canvas, face, option.rect, maxWidth(option), option.font);
    else
        drawText(canvas, face, option.rect, favouriteMarkWidth(index), option.font);
    // The line on the row's bottom pixel row sets it apart from the next.
    canvas.fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), pal.button());
    drawFavouriteMark(canvas, index, option.rect);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.rect = option.rect;
        focus.state = option.state | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = selected ? pal.highlight().color() : pal.base().color();
        const QWidget *view = option.widget;
        (view ? view->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &canvas, view);
    }
}

// Only a name wider than the screen, whose item the screen bounds, is cut short, at the item's
// edge; the measured and the drawn width of other names may differ by a pixel or two.
void FaceNameDelegate::paintMenuItem(QPainter &canvas, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const bool active = view && view->currentIndex() == index;
    const QPalette &pal = option.palette;
    canvas.setBrush(active ? pal.highlight() : pal.window());
    canvas.setPen(active ? pal.highlightedText().color() : pal.text().color());
    const QString face = faceOf(index);
    const int nameWidth = m_library.renderer().nameSize(face, m_pixelSize, option.font).width() + 2 * kMargin;
    const int most = maxWidth(option);
    drawName(canvas, face, option.rect, nameWidth > most ? option.rect.width() - 2 * kMargin : most, option.font);
}

void FaceNameDelegate::drawName(QPainter &canvas, const QString &face, const QRect &rect, int maxWidth,
                                const QFont &standIn) const
{
    canvas.fillRect(rect, canvas.brush());
    m_library.renderer().drawName(canvas, rect.topLeft() + QPoint(kMargin, kMargin), face, m_pixelSize, maxWidth,
                                  standIn);
}

// The row's text in its face, with the family's name after it in the stand-in where the row has
// room for it before the reserved pixels at its end.
void FaceNameDelegate::drawText(QPainter &canvas, const QString &face, const QRect &rect, int reserved,
                                const QFont &standIn) const
{
    canvas.fillRect(rect, canvas.brush());
    FaceRenderer &renderer = m_library.renderer();
    const QRect room = rect.adjusted(kMargin, kMargin, -kMargin - reserved, -kMargin);
    if (textLeavesRoomForName(face, rect.size() - QSize(reserved, 0), standIn)) {
        const int textWidth = renderer.textSize(face, m_rowText, m_pixelSize, standIn).width();
        renderer.drawText(canvas, room.topLeft(), face, m_rowText, m_pixelSize, textWidth, standIn);
        canvas.setFont(standIn);
        canvas.drawText(room, Qt::AlignRight | Qt::AlignVCenter, visibleText(face));
    } else {
        renderer.drawText(canvas, room.topLeft(), face, m_rowText, m_pixelSize, room.width(), standIn);
    }
}

// A favourite's mark stands at the row's right edge, over the end of a name too long for the row,
// where the standard style draws it too.
void FaceNameDelegate::drawFavouriteMark(QPainter &canvas, const QModelIndex &index, const QRect &rect)
{
    if (!favouriteMarkWidth(index))
        return;
    const int side = qMin(kFavouriteMarkWidth - 4, rect.height() - 4);
    const QRect mark(rect.right() - side - 1, rect.top() + (rect.height() - side) / 2, side, side);
    canvas.fillRect(QRect(rect.right() - kFavouriteMarkWidth + 1, rect.top(), kFavouriteMarkWidth, rect.height() - 1),
                    canvas.brush());
    index.data(Qt::DecorationRole).value<QIcon>().paint(&canvas, mark);
}
