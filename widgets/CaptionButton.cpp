// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/CaptionButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Paints a caption button from palette colours and gives it an accessible name. The glyph kept in
// m_glyph decides both the name and the drawing: setGlyph stores it, renames the button and asks
// for a repaint, and paintEvent then draws the frame first and the glyph on top. paintFrame is
// static and gets its colours as an argument, so it works without a button, while drawGlyph reads
// the button's own glyph and palette.
QString nameOf(CaptionButton::Glyph glyph)
{
    switch (glyph) {
    case CaptionButton::Glyph::Minimize:
        return CaptionButton::tr("Minimize");
    case CaptionButton::Glyph::Maximize:
        return CaptionButton::tr("Maximize");
    case CaptionButton::Glyph::Restore:
        return CaptionButton::tr("Restore");
    case CaptionButton::Glyph::Close:
        return CaptionButton::tr("Close");
    }
    return {};
}

} // namespace

CaptionButton::CaptionButton(Glyph glyph, QWidget *parent) : QAbstractButton(parent), m_glyph(glyph)
{
    // Keyboard users reach these commands through the window menu (Alt+Space).
    setFocusPolicy(Qt::NoFocus);
    // The initialiser has already stored the glyph; this call is needed for the accessible name.
    setGlyph(glyph);
}

void CaptionButton::setGlyph(Glyph glyph)
{
    m_glyph = glyph;
    setAccessibleName(nameOf(glyph));
    update();
}

void CaptionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool down = isDown();
    paintFrame(painter, rect(), palette(), down);
    // A 16 by 14 button leaves the glyph 8 by 8 pixels. While pressed, the glyph moves one pixel
    // right and down, so it seems to sink with the face.
    const QRect area = rect().adjusted(4, 3, -4, -3).translated(down ? 1 : 0, down ? 1 : 0);
    drawGlyph(painter, area);
}

void CaptionButton::paintFrame(QPainter &painter, const QRect &r, const QPalette &pal, bool down)
{
    painter.fillRect(r, pal.button());
    // A raised button: light top-left edges, dark bottom-right ones; swapped while pressed.
    const QColor outerLight = down ? pal.shadow().color() : pal.light().color();
    const QColor outerDark = down ? pal.light().color() : pal.shadow().color();
    const QColor innerDark = down ? pal.mid().color() : pal.dark().color();
    painter.setPen(outerLight);
    // The light lines stop a pixel short of the far corners, which belong to the dark edges.
    painter.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
    painter.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
    painter.setPen(outerDark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(innerDark);
    painter.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() - QPoint(1, 1));
    painter.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() - QPoint(1, 1));
}

void CaptionButton::drawGlyph(QPainter &painter, const QRect &a) const
{
    painter.setPen(QPen(palette().buttonText().color(), 1));
    painter.setBrush(Qt::NoBrush);
    switch (m_glyph) {
    case Glyph::Minimize:
        painter.fillRect(QRect(a.left() + 1, a.bottom() - 1, 6, 2), palette().buttonText());
        break;
    case Glyph::Maximize:
        // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and
        // height, so the size is cut by one to stay inside the area.
        painter.drawRect(a.adjusted(0, 0, -1, -1));
        painter.drawLine(a.topLeft() + QPoint(0, 1), a.topRight() + QPoint(-1, 1));
        break;
    case Glyph::Restore: {
        const QRect back(a.left() + 2, a.top(), a.width() - 3, a.height() - 3);
        const QRect front(a.left(), a.top() + 3, a.width() - 3, a.height() - 3);
        painter.drawRect(back.adjusted(0, 0, -1, -1));
        // Order matters: the face colour wipes out the part of the back window that the front one
        // covers, before the front outline is drawn.
        painter.fillRect(front, palette().button());
        painter.drawRect(front.adjusted(0, 0, -1, -1));
        painter.drawLine(front.topLeft() + QPoint(0, 1), front.topRight() + QPoint(-1, 1));
        break;
    }
    case Glyph::Close:
        painter.setPen(QPen(palette().buttonText().color(), 1.6));
        painter.setRenderHint(QPainter::Antialiasing);
        // The half pixels put the ends of the antialiased strokes on pixel centres, so that the
        // cross is symmetric.
        painter.drawLine(QPointF(a.left() + 0.5, a.top() + 0.5), QPointF(a.right() + 0.5, a.bottom() + 0.5));
        painter.drawLine(QPointF(a.right() + 0.5, a.top() + 0.5), QPointF(a.left() + 0.5, a.bottom() + 0.5));
        break;
    }
}
