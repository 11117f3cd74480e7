#include "widgets/ColorButton.h"

#include "widgets/ColorPalette.h"

#include <QColorDialog>
#include <QPainter>

ColorButton::ColorButton(QWidget *parent) : QToolButton(parent), m_palette(new ColorPalette(this))
{
    setAutoRaise(true);
    // The colour dialog's custom colours start white.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    connect(this, &QToolButton::clicked, this, [this] { m_palette->popup(mapToGlobal(rect().bottomLeft())); });
    connect(m_palette, &ColorPalette::colorChosen, this, &ColorButton::setColor);
}

void ColorButton::setColor(qint32 color)
{
    m_color = color;
    update();
}

QColor ColorButton::toQColor(qint32 color)
{
    const quint32 v = quint32(color);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 ColorButton::fromQColor(const QColor &color)
{
    return qint32(quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16));
}

void ColorButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    const QRect swatch = rect().adjusted(4, 4, -5, -5);
    painter.fillRect(swatch, toQColor(m_color));
    painter.setPen(palette().shadow().color());
    painter.drawRect(swatch);
}
