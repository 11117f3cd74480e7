// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A hyperlink label: it shows its caption in its normal font, takes its mouse-over font while the
// mouse is over it, and opens its link target when any mouse button is pressed on it, or when
// Enter or Space is pressed while it has the keyboard focus.
class UrlLabel : public QLabel
{
    Q_OBJECT
public:
    // A label font with its colour, which a QFont does not carry.
    struct Look {
        QFont font;
        QColor color;
    };

    explicit UrlLabel(QWidget *parent = nullptr);

    void setTarget(const QString &target) { m_target = target; }
    Look normalLook() const { return m_normal; }
    void setNormalLook(const Look &look);
    Look highlightLook() const { return m_highlight; }
    void setHighlightLook(const Look &look) { m_highlight = look; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void apply(const Look &look);
    void open() const;

    QString m_target;
    Look m_normal;
    Look m_highlight;
};
