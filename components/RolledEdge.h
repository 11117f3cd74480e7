// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The lower edge of a window rolled up to its caption: the frame's raised edge along the bottom
// of what remains, so that the cut-off window still looks closed. It stands over the window's
// last three visible rows and lets the mouse through.
class RolledEdge : public QWidget
{
public:
    explicit RolledEdge(QWidget *window);

    // Places the edge at the bottom of the window's top rows.
    void place(int rows);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_rows = 0; // the rows of the window that stay
};
