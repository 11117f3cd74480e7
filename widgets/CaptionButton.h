// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

// One of the caption bar's buttons, drawn as a raised button with its glyph.
class CaptionButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Glyph { Minimize, Maximize, Restore, Close };

    CaptionButton(Glyph glyph, QWidget *parent);
    void setGlyph(Glyph glyph);
    Glyph glyph() const { return m_glyph; }

    // A caption button's face and edges over r: raised, or pushed in while down.
    static void paintFrame(QPainter &painter, const QRect &r, const QPalette &palette, bool down);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawGlyph(QPainter &painter, const QRect &area) const;
    Glyph m_glyph;
};
