// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Splitter.h"

#include <QMouseEvent>

Splitter::Splitter(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::SizeVerCursor);
    setFixedHeight(3);
}

// With minSize 50, available 400 and barHeight 3, a request for 380 gives 347. In a parent too low
// for both sides the limit turns negative, and the result is 0.
int Splitter::controlHeight(int requested, int minSize, int available, int barHeight)
{
    if (requested <= minSize)
        return 0;
    return qMax(0, qMin(requested, available - minSize - barHeight));
}

void Splitter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_control)
        return;
    m_dragging = true;
    // Global, because the bar itself moves as the control's height changes.
    m_pressY = event->globalPosition().toPoint().y();
    m_startHeight = m_control->height();
}

void Splitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    // Counted from the press, not the last move: from height 100, 30 pixels up ask for 130.
    const int requested = m_startHeight - (event->globalPosition().toPoint().y() - m_pressY);
    m_control->setFixedHeight(controlHeight(requested, m_minSize, parentWidget()->height(), height()));
}

void Splitter::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
