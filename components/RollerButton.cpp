// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/RollerButton.h"

#include "widgets/CaptionButton.h"

#include <QPainter>
#include <QPolygon>

namespace {

const QColor kDarkGrayBrush(0x40, 0x40, 0x40);

} // namespace

QPalette RollerButton::buttonColours() const
{
    QPalette colours = palette();
    colours.setCurrentColorGroup(QPalette::Active);
    return colours;
}

RollerButton::RollerButton(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("rollerButton"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setRolled(false);
}

void RollerButton::setRolled(bool rolled)
{
    m_rolled = rolled;
    setAccessibleName(rolled ? tr("Roll down") : tr("Roll up"));
    update();
}

void RollerButton::setPressed(bool pressed)
{
    m_pressed = pressed;
    update();
}

// A disabled button keeps the colours of an enabled one; only its arrows are engraved.
void RollerButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    CaptionButton::paintFrame(painter, rect(), buttonColours(), m_pressed);
    if (isEnabled()) {
        drawArrow(painter, true, 0, Ink::Black);
        drawArrow(painter, false, 0, Ink::Black);
    } else {
        drawArrow(painter, true, 1, Ink::White);
        drawArrow(painter, false, 1, Ink::White);
        drawArrow(painter, true, 0, Ink::Shadow);
        drawArrow(painter, false, 0, Ink::Shadow);
    }
}

// A pushed button shows its arrows a pixel down and right. The arrow that points the way a click
// rolls the window is a filled triangle; the other is a chevron of two lines.
void RollerButton::drawArrow(QPainter &painter, bool upper, int shift, Ink ink) const
{
    const int a = shift + (m_pressed ? 1 : 0);
    const int w = width();
    const int h = height();
    const int x0 = a + 4;
    const int xm = (w + 2 * a - 2) / 2;
    const int x2 = 2 * xm - x0;
    const int base = upper ? (h + 2 * a) / 2 - 2 : (h + 2 * a) / 2;
    const int apex = upper ? a + 2 : base + (xm - x0);
    switch (ink) {
    case Ink::Black:
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        break;
    case Ink::White:
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        break;
    case Ink::Shadow:
        painter.setPen(buttonColours().dark().color());
        painter.setBrush(kDarkGrayBrush);
        break;
    }
    const bool filled = upper != m_rolled;
    if (filled) {
        painter.drawPolygon(QPolygon({QPoint(x0, base), QPoint(xm, apex), QPoint(x2, base)}));
        return;
    }
    const int toward = upper ? 1 : -1;
    painter.drawPolyline(QPolygon({QPoint(x0, base), QPoint(xm, apex), QPoint(x2 + 1, base + toward)}));
    painter.drawPolyline(QPolygon({QPoint(x0 + 1, base), QPoint(xm, apex + toward), QPoint(x2, base + toward)}));
}
