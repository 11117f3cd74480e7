// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/StatusNotifierWatch.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>

namespace {

// Keeps a flag in step with one session-bus name: a query at construction sets it, and the
// watcher's signals change it afterwards.
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

} // namespace

StatusNotifierWatch::StatusNotifierWatch(QObject *parent)
    : QObject(parent),
      m_watcher(new QDBusServiceWatcher(
          kWatcher, QDBusConnection::sessionBus(),
          QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration, this))
{
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { m_there = true; });
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { m_there = false; });
    // Asked after the watcher is set up, so that a registration just after the answer still
    // arrives as a signal.
    const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    // Without a session bus the interface is null, and the flag starts false.
    m_there = bus && bus->isServiceRegistered(kWatcher);
}
