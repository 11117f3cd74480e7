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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawGlyph(QPainter &painter, const QRect &area) const;
    Glyph m_glyph;
};
