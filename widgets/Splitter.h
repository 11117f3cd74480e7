// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A thin bar above a bottom-aligned control; dragging it changes that control's height live.
// The control keeps at least the minimum size and leaves the control above the bar as much;
// dragged to the minimum or below, it snaps shut, and it opens again once dragged past it.
class Splitter : public QWidget
{
    Q_OBJECT
public:
    explicit Splitter(QWidget *parent = nullptr);

    // The control below the bar whose height the bar changes.
    void setControl(QWidget *control) { m_control = control; }
    void setMinSize(int minSize) { m_minSize = minSize; }

    // The control's height for a drag that asks for requested, where the parent's client area
    // is available pixels high: 0 at or below minSize, else at most what leaves minSize to the
    // other side of the bar (barHeight high).
    static int controlHeight(int requested, int minSize, int available, int barHeight);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *m_control = nullptr;
    int m_minSize = 0;
    int m_pressY = 0;
    int m_startHeight = 0;
    bool m_dragging = false;
};
