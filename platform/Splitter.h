#pragma once

#include <QWidget>

// A thin bar above a bottom-aligned control; dragging it changes that control's height live.
class Splitter : public QWidget
{
    Q_OBJECT
public:
    explicit Splitter(QWidget *parent = nullptr);

    // The control below the bar whose height the bar changes.
    void setControl(QWidget *control) { m_control = control; }
    QWidget *control() const { return m_control; }

signals:
    // Emitted while dragging with the height the drag asks for; the owner decides what to make
    // of it (see setControlHeight).
    void heightRequested(int height);

public slots:
    void setControlHeight(int height);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *m_control = nullptr;
    int m_pressY = 0;
    int m_startHeight = 0;
    bool m_dragging = false;
};
