// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

// The pop-up of the colour button: 20 colours in four columns of five, the "other" colour, and
// an "&Other" button that opens the colour dialog. Colours are 32-bit values with red in the
// lowest byte.
class ColorPalette : public QFrame
{
    Q_OBJECT
public:
    static const quint32 kColors[20]; // as RGB, column by column

    explicit ColorPalette(QWidget *parent = nullptr);

    qint32 otherColor() const { return m_other; }
    void setOtherColor(qint32 color);
    // Shows the palette with its top-left corner at globalPos.
    void popup(QPoint globalPos);

signals:
    void colorChosen(qint32 color);

private:
    void chooseOther();
    QWidget *swatch(qint32 color, const QString &name);

    qint32 m_other;
    class QToolButton *m_otherSwatch;
};
