// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QDBusServiceWatcher;

// Whether a StatusNotifierWatcher, which a desktop's panel runs to host the tray icons that speak
// StatusNotifierItem, is on the session bus, followed as it comes and goes. Qt's own question
// (QSystemTrayIcon::isSystemTrayAvailable) opens a connection to the bus of its own each time.
//
// Used on the GUI thread only.
class StatusNotifierWatch : public QObject
{
    Q_OBJECT
public:
    explicit StatusNotifierWatch(QObject *parent = nullptr);

    bool isThere() const { return m_there; }

private:
    QDBusServiceWatcher *m_watcher = nullptr;
    bool m_there = false;
};
