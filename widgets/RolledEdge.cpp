#include "widgets/RolledEdge.h"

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
    setGeometry(0, rows - kRows, parentWidget()->width(), kRows);
    raise();
}

// A line of the button face across the top row, then the raised edge down the sides and along
// the bottom: outer lines light on the left, darkest on the right and bottom; inner lines lighter
// on the left, dark on the right and bottom.
void RolledEdge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    const int right = width() - 1;
    const int bottom = kRows - 1;
    painter.setPen(pal.button().color());
    painter.drawLine(1, 0, right - 1, 0);
    painter.setPen(pal.midlight().color());
    painter.drawLine(0, 0, 0, bottom - 1);
    painter.setPen(pal.light().color());
    painter.drawLine(1, 0, 1, bottom - 2);
    painter.setPen(pal.dark().color());
    painter.drawLine(1, bottom - 1, right - 1, bottom - 1);
    painter.drawLine(right - 1, 0, right - 1, bottom - 1);
    painter.setPen(pal.shadow().color());
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}
