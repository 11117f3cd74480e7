// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

// The window roller's caption button: an arrow pointing up above one pointing down, the one that
// points the way a click rolls the window filled, the other hollow; engraved while disabled. The
// mouse passes through it to the window's frame, where the roller follows presses; it can be
// pressed through the accessibility interface like the other caption buttons.
class RollerButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit RollerButton(QWidget *parent);

    // Whether the window is rolled up: the lower arrow is filled then, and the button rolls down.
    void setRolled(bool rolled);
    // The pushed-in look, while a press on the button is followed.
    void setPressed(bool pressed);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Ink { Black, White, Shadow };
    void drawArrow(QPainter &painter, bool upper, int shift, Ink ink) const;
    QPalette buttonColours() const;

    bool m_rolled = false;
    bool m_pressed = false;
};
