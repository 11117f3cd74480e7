// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollBar>

// A scroll bar that takes the keys as the platform's scroll bar controls do: Left and Up step
// back, Right and Down step on, Page Up and Page Down go back and on by a page, Home and End to
// the ends. (Qt's scroll bar turns the arrow keys around, as it moves the content, not the thumb.)
class ScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit ScrollBar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
