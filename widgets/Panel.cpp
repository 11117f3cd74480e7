// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Panel.h"

#include <QPainter>

Panel::Panel(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    // Gives the margins their start value from the members' defaults: one raised bevel and no
    // border make 1.
    setBevels(m_outer, m_inner, m_border);
}

void Panel::setBevels(Bevel outer, Bevel inner, int borderWidth)
{
    m_outer = outer;
    m_inner = inner;
    m_border = borderWidth;
    // A bevel takes one pixel: Raised outside, a border of 2 and None inside give 1 + 2 + 0 = 3.
    const int margin = (outer != Bevel::None) + borderWidth + (inner != Bevel::None);
    setContentsMargins(margin, margin, margin, margin);
    update();
}

void Panel::setCaption(const QString &caption)
{
    m_caption = caption;
    // The caption is painted, not held by a child label, so screen readers get it through the
    // accessible name.
    setAccessibleName(caption);
    update();
}

void Panel::drawBevel(QPainter &painter, const QRect &box, Bevel bevel) const
{
    if (bevel == Bevel::None)
        return;
    const QColor light = palette().light().color();
    const QColor dark = palette().dark().color();
    painter.setPen(bevel == Bevel::Raised ? light : dark);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    // Drawn second, this pair takes the top right and bottom left corners over from the first.
    painter.setPen(bevel == Bevel::Raised ? dark : light);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect box = rect().adjusted(0, 0, -1, -1);
    drawBevel(painter, box, m_outer);
    if (m_outer != Bevel::None)
        box.adjust(1, 1, -1, -1);
    // The border gets no painting of its own; the filled background shows there.
    box.adjust(m_border, m_border, -m_border, -m_border);
    drawBevel(painter, box, m_inner);
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().windowText().color());
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
    }
}
