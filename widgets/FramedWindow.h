// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/frame/FrameGeometry.h"

#include <QList>
#include <QWidget>

#include <functional>

class CaptionButton;
class FrameHook;
class QMenu;

// A top-level window that draws its own sizing border and caption bar (icon, caption, minimise,
// maximise/restore and close buttons). Its geometry is the window rectangle; the client area
// lies inside the frame. Moving and sizing go through the window manager. Components installed
// as frame hooks see the frame's events before and after the window handles them.
class FramedWindow : public QWidget
{
    Q_OBJECT
public:
    explicit FramedWindow(QWidget *parent = nullptr);
    ~FramedWindow() override;

    QWidget *clientArea() const { return m_client; }
    QRect clientRect() const { return FrameGeometry::clientRect(size()); }
    // A sizeable frame with the window menu, minimise, maximise and close.
    static constexpr FrameGeometry::BorderStyle borderStyle() { return FrameGeometry::BorderStyle::Sizeable; }
    static constexpr FrameGeometry::BorderIcons borderIcons()
    {
        return FrameGeometry::SystemMenu | FrameGeometry::Minimize | FrameGeometry::Maximize;
    }

    // A hook that is a child of the window (a component of it) is deleted first when the window
    // is, while the frame it takes part in is whole.
    void installFrameHook(FrameHook *hook);
    void removeFrameHook(FrameHook *hook);

    // Starts the window manager's keyboard move (or size, when resize is set) of the window.
    using KeyboardMoveResize = std::function<void(bool resize)>;
    void setKeyboardMoveResize(KeyboardMoveResize start) { m_keyboardMoveResize = std::move(start); }
    // Whether a window manager runs, which maximises and restores the window on request; without
    // one, the window does it itself. One is taken to run until this is set.
    void setWindowManagerCheck(std::function<bool()> check) { m_hasWindowManager = std::move(check); }

    // Maximise and restore, through the window manager where there is one.
    void maximize();
    void restore();
    // Whether the window shows maximised, by the window manager or by itself where there is none.
    bool showsMaximized() const;

    // The window menu (Alt+Space, or a click on the icon): restore, move, size, minimise, maximise,
    // close.
    void showWindowMenu(QPoint globalPos);

    // The face and the raised border of a sizeable frame around r.
    static void paintBorder(QPainter &painter, const QRect &r, const QPalette &palette);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static bool isFrameEvent(const QEvent *event);
    FrameGeometry::Area areaAt(QPoint pos) const;
    void placeButtons();
    void toggleMaximized();
    void paintCaption(QPainter &painter) const;

    QWidget *m_client;
    CaptionButton *m_minimize;
    CaptionButton *m_maximize;
    CaptionButton *m_close;
    QList<FrameHook *> m_hooks;
    QPoint m_pressPos;
    bool m_movePending = false; // the caption is pressed; a drag from there moves the window
    KeyboardMoveResize m_keyboardMoveResize;
    std::function<bool()> m_hasWindowManager = [] { return true; };
    QRect m_normalGeometry; // where a window maximised without a window manager was before
};
