// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSocketNotifier>

// Wakes the GUI thread from a thread of the program's own: an eventfd that the thread counts on,
// watched on the GUI thread. A plain file descriptor, which the thread checker follows, where Qt's
// queued calls pass through locks of Qt's own that it cannot see; what the thread hands over goes
// under a mutex of the caller's.
//
// Threads: made, connected and destroyed on the GUI thread; wake() may be called on any thread.
class WakeUp : public QObject
{
    Q_OBJECT
public:
    explicit WakeUp(QObject *parent = nullptr);
    ~WakeUp() override;

    // False when the process is out of file descriptors: nothing would wake the GUI thread.
    bool isValid() const { return m_fd >= 0; }
    void wake();

signals:
    // On the GUI thread, once for one wake or more.
    void woken();

private:
    const int m_fd;
    QSocketNotifier m_notifier;
};
