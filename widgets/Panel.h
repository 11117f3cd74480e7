// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A panel: an optional outer bevel, a border of some width, an optional inner bevel, and a
// caption centred behind whatever its children cover. Its contents margins follow the three, so
// a laid-out child fills what lies inside them.
class Panel : public QWidget
{
    Q_OBJECT
    // The height the panel keeps whatever its layout would give it; what the form storage keeps.
    Q_PROPERTY(int fixedHeight READ height WRITE setFixedHeight)
public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget *parent = nullptr);

    void setBevels(Bevel outer, Bevel inner, int borderWidth);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawBevel(QPainter &painter, const QRect &box, Bevel bevel) const;

    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_border = 0;
    QString m_caption;
};
