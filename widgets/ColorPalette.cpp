// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ColorPalette.h"

#include "widgets/ColorButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

// Builds a pop-up grid of colour swatches and reports the colour picked. Each swatch button
// carries its value in a "color" property, and a click hides the pop-up and emits colorChosen with
// that value. chooseOther takes the colour from the dialog instead, stores it through
// setOtherColor and emits the same signal. This table has red in the highest of its three bytes,
// the values passed around have it in the lowest, so the constructor converts each entry.
const quint32 ColorPalette::kColors[20] = {
    0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xBFD7BF, // column 1
    0x000000, 0x7F0000, 0x007F00, 0x00007F, 0x9FBFEF, // column 2
    0xBFBFBF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFFF7EF, // column 3
    0x7F7F7F, 0x7F7F00, 0x007F7F, 0x7F007F, 0x9F9F9F, // column 4
};

namespace {

QIcon swatchIcon(qint32 color)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(ColorButton::toQColor(color));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

ColorPalette::ColorPalette(QWidget *parent)
    : QFrame(parent, Qt::Popup), m_other(ColorButton::fromQColor(palette().button().color()))
{
    setObjectName(QStringLiteral("colorPalette"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    for (int i = 0; i < 20; ++i) {
        // For example 0xFF0000, red in the table, becomes 0x0000FF as a swatch value.
        const QColor rgb = QColor::fromRgb(kColors[i]);
        // Five entries fill a column: entry 7 goes to row 2, column 1.
        grid->addWidget(swatch(ColorButton::fromQColor(rgb), rgb.name()), i % 5, i / 5);
    }
    m_otherSwatch = static_cast<QToolButton *>(swatch(m_other, tr("Other colour")));
    m_otherSwatch->setObjectName(QStringLiteral("otherSwatch"));
    grid->addWidget(m_otherSwatch, 5, 0);
    auto *other = new QPushButton(tr("&Other"), this);
    other->setObjectName(QStringLiteral("otherButton"));
    grid->addWidget(other, 5, 1, 1, 3);
    connect(other, &QPushButton::clicked, this, &ColorPalette::chooseOther);
}

QWidget *ColorPalette::swatch(qint32 color, const QString &name)
{
    auto *button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setIcon(swatchIcon(color));
    button->setAccessibleName(name);
    button->setProperty("color", color);
    connect(button, &QToolButton::clicked, this, [this, button] {
        hide();
        // The value is read at the click, not captured when the button is made, so the "other"
        // swatch reports what setOtherColor last gave it.
        emit colorChosen(button->property("color").toInt());
    });
    return button;
}

void ColorPalette::setOtherColor(qint32 color)
{
    m_other = color;
    m_otherSwatch->setIcon(swatchIcon(color));
    m_otherSwatch->setProperty("color", color);
}

void ColorPalette::popup(QPoint globalPos)
{
    move(globalPos);
    show();
}

void ColorPalette::chooseOther()
{
    hide();
    const QColor chosen = QColorDialog::getColor(ColorButton::toQColor(m_other), parentWidget());
    // A cancelled dialog returns an invalid colour; the other colour then stays as it was and no
    // signal goes out.
    if (!chosen.isValid())
        return;
    setOtherColor(ColorButton::fromQColor(chosen));
    emit colorChosen(m_other);
}
