// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QIcon;
class QSystemTrayIcon;
class QTimer;
class QWidget;
class TrayMenu;
class WindowSystem;

// The main window's life in the tray: minimising into it, opening from it, and the taskbar as the
// way back while there is no tray. The window hides in the tray only while there is a tray to open
// it from; otherwise it stays, or comes back, minimised in the taskbar, and moves into the tray
// once one appears. A panel or a window manager that restarts takes the tray away for a moment,
// and the icon comes back with it. Any restore, from the tray or the taskbar, ends the wish to
// live in the tray.
//
// Used on the GUI thread only.
class TrayLife : public QObject
{
    Q_OBJECT
public:
    // window is the main window; icon the tray icon's picture; windows tells whether a window
    // manager runs.
    TrayLife(QWidget &window, const QIcon &icon, const WindowSystem &windows);

    QSystemTrayIcon *icon() const { return RxTrayIcon; }
    // The menu that opens the window from the tray, and tells whether there is a tray.
    void attach(TrayMenu *menu);
    // Shows the icon, and waits a moment for the tray to take it and paint it: with thousands of
    // fonts the window takes a while to make, and the user sees at once that the program runs.
    void showIconFirst();
    // The window was minimised: it moves into the tray.
    void moveIntoTray();
    // Minimises the application; without a window manager the window opens instead.
    void minimizeOrOpen();
    // Opens the window, as the tray menu's Open does.
    void open();
    // Without a window manager nothing keeps a window above the others: while kept above, the
    // watch of the tray raises the window and its own windows.
    void setKeptAbove(bool above) { m_keptAbove = above; }

private:
    void follow();
    void standIn();
    void raiseWithOwnWindows();

    QWidget &m_window;
    const WindowSystem &m_windows;
    QSystemTrayIcon *RxTrayIcon;
    TrayMenu *m_menu = nullptr;
    QTimer *m_watch;
    bool m_wanted = false;    // the window was minimised to live in the tray
    bool m_inPlaceOf = false; // and shows only while that tray is away
    bool m_keptAbove = false;
};
