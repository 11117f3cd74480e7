/*
 * Turns a vertical drag on the bar into requested heights: a left press notes the pointer's y and
 * the control's height, and moves emit heightRequested, which resizes nothing until
 * setControlHeight is called.
 */
#include "platform/Splitter.h"

#include <QMouseEvent>

Splitter::Splitter(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::SizeVerCursor);
    setFixedHeight(3);
}

void Splitter::setControlHeight(int height)
{
    if (m_control)
        m_control->setFixedHeight(qMax(0, height));
}

void Splitter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_control)
        return;
    m_dragging = true;
    m_pressY = event->globalPosition().toPoint().y();
    m_startHeight = m_control->height();
}

void Splitter::mouseMoveEvent(QMouseEvent *event)
{
    // Screen coordinates keep the bar's own movement out of the sum. Upward is a smaller y: from a
    // height of 100, dragging from y 500 to 470 asks for 130.
    if (m_dragging)
        emit heightRequested(m_startHeight - (event->globalPosition().toPoint().y() - m_pressY));
}

void Splitter::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
