// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/RolledEdge.h"

#include "widgets/FramedWindow.h"

#include <QPainter>

namespace {

constexpr int kRows = 3;

} // namespace

RolledEdge::RolledEdge(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("rolledEdge"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void RolledEdge::place(int rows)
{
    m_rows = rows;
    setGeometry(0, rows - kRows, parentWidget()->width(), kRows);
    raise();
}

// The bottom rows of the frame's own border, as if the window ended there: the button face, the
// raised edge down the sides and along the bottom.
void RolledEdge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FramedWindow::paintBorder(painter, QRect(0, kRows - m_rows, width(), m_rows), palette());
}
