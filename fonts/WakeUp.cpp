// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/WakeUp.h"

#include <sys/eventfd.h>
#include <unistd.h>

// Wakes add to an eventfd counter that the notifier's handler resets before signalling, so several
// can arrive as one.
WakeUp::WakeUp(QObject *parent)
    : QObject(parent), m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), m_notifier(m_fd, QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, [this] {
        // Left unread, the count would keep the notifier firing.
        eventfd_t count = 0;
        ::eventfd_read(m_fd, &count);
        emit woken();
    });
}

WakeUp::~WakeUp()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void WakeUp::wake()
{
    ::eventfd_write(m_fd, 1);
}
