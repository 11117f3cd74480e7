// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The warnings logged while it lives, such as QAbstractItemModelTester's reports. One at a time, on
// the thread that logs them.
class LoggedWarnings
{
public:
    LoggedWarnings()
    {
        s_messages.clear();
        s_previous = qInstallMessageHandler(&LoggedWarnings::log);
    }
    ~LoggedWarnings() { qInstallMessageHandler(s_previous); }
    LoggedWarnings(const LoggedWarnings &) = delete;
    LoggedWarnings &operator=(const LoggedWarnings &) = delete;
    QString text() const { return s_messages.join(u'\n'); }

private:
    static void log(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type >= QtWarningMsg)
            s_messages.append(message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_messages;
};
