// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/QuitSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Global because a signal handler gets no object; hence one QuitSignals at a time. The handler
// writes to end 0, the notifier watches end 1.
int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0) {
        qWarning("cannot watch for quit signals");
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignal);
    // Handlers go in last, when the socket and its reader are ready; if the socket fails, the
    // signals keep their earlier actions.
    struct sigaction action = {};
    action.sa_handler = &QuitSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    // Handlers are removed before the ends are closed, so none writes to a closed descriptor.
    for (int signalNumber : kSignals)
        ::signal(signalNumber, SIG_DFL);
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void QuitSignals::handle(int signalNumber)
{
    // Only async-signal-safe work here: the GUI thread reads the number from the socket.
    const char byte = char(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
}

void QuitSignals::readSignal()
{
    char byte = 0;
    // One byte is one signal; if more are waiting, the notifier fires again.
    if (::read(g_pipe[1], &byte, 1) == 1)
        emit quitRequested(byte);
}
