// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QToolButton>

// A flat button that shows a chosen colour; pressing it opens a palette of colours. Colours are
// kept as the 32-bit value the settings store holds: red in the lowest byte, then green, then
// blue; a negative value names a system colour by its index in the lowest byte.
class ColorButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(qint32 color READ color WRITE setColor)
public:
    explicit ColorButton(QWidget *parent = nullptr);

    qint32 color() const { return m_color; }
    void setColor(qint32 color);

    class ColorPalette *palettePopup() const { return m_palette; }

    static QColor toQColor(qint32 color);
    static qint32 fromQColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint32 m_color = 0;
    class ColorPalette *m_palette;
};
