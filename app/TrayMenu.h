// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

class ExportedTrayMenu;
class FontLibrary;
class FontListModel;
class QuickView;
class StatusNotifierWatch;

// The tray icon's menu: Open, the default item; QuickView, every family drawn in its own face; and
// Exit. A StatusNotifierItem host (KDE Plasma, GNOME's AppIndicator extension, the panels of XFCE
// and LXQt) takes the menu over D-Bus, where Qt exports it as a platform menu of its own, and draws
// it itself from its labels: there QuickView gets its families as plain items, and this menu, with
// QuickView in its faces, shows on the host's ContextMenu. An XEmbed tray shows this menu. Qt
// chooses between them once, as the icon is made.
//
// Used on the GUI thread only.
class TrayMenu : public QMenu
{
    Q_OBJECT
public:
    // fonts holds the families, which library measures and draws; window is the main window, whose
    // hiding the menu's faces outlast a while.
    TrayMenu(FontListModel &fonts, FontLibrary &library, QWidget *window);

    // Makes the menu icon's context menu, the exported one where a StatusNotifierItem host takes it,
    // and has the menu answer the icon's clicks.
    void attachTo(QSystemTrayIcon *icon);
    // Whether there is a tray to live in.
    bool isTrayThere() const;
    // The selector size, in pixels, that QuickView draws its names at from its next opening on.
    void setPixelSize(int pixelSize);
    QAction *openItem() const { return pitOpenApp; }

signals:
    void openChosen();
    void exitChosen();
    // A family was chosen in QuickView.
    void chosen(const QString &family);

private:
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void popUp();
    void closed();

    QWidget *m_window;
    FontLibrary &m_library;
    QAction *pitOpenApp = nullptr;
    QuickView *mitQuickView = nullptr;
    QAction *pitExitApp = nullptr;
    ExportedTrayMenu *m_exported = nullptr; // while a StatusNotifierItem host shows the tray
    StatusNotifierWatch *m_host = nullptr;  // and tells whether that host is there
    QTimer m_rest; // from the menu's closing over a hidden window to the giving back of its faces
};
