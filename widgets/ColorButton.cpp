// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ColorButton.h"

#include "widgets/ColorPalette.h"

#include <QColorDialog>
#include <QGuiApplication>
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

namespace {

// The palette roles of the system colours, by their index (the value's lowest byte).
constexpr QPalette::ColorRole kSystemColors[] = {
    QPalette::Button,
    QPalette::Dark,
    QPalette::Highlight,
    QPalette::Mid,
    QPalette::Window,
    QPalette::Base,
    QPalette::Shadow,
    QPalette::WindowText,
    QPalette::Text,
    QPalette::HighlightedText,
    QPalette::Button,
    QPalette::Button,
    QPalette::Dark,
    QPalette::Highlight,
    QPalette::HighlightedText,
    QPalette::Button,
    QPalette::Dark,
    QPalette::PlaceholderText,
    QPalette::ButtonText,
    QPalette::Text,
    QPalette::Light,
    QPalette::Shadow,
    QPalette::Midlight,
    QPalette::ToolTipText,
    QPalette::ToolTipBase,
};

} // namespace

// A negative value is a system colour (its highest bit set), which stands for the palette's colour
// of that kind.
QColor ColorButton::toQColor(qint32 color)
{
    const quint32 v = quint32(color);
    if (color < 0) {
        const quint32 index = v & 0xFF;
        const QPalette::ColorRole role = index < std::size(kSystemColors) ? kSystemColors[index] : QPalette::Text;
        return QGuiApplication::palette().color(role);
    }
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
