// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/ProgramLauncher.h"

#include <QCoreApplication>

#include <cstring>

// Turns an errno value into a message by cutting the system's text back from its end, one
// character at a time, before the number is added.
QString ProgramLauncher::failureText(int errorNumber)
{
    QString reason = QString::fromLocal8Bit(std::strerror(errorNumber));
    // The empty test comes first because back() needs at least one character.
    while (!reason.isEmpty() &&
           (reason.back().isSpace() || reason.back().category() == QChar::Other_Control || reason.back() == u'.'))
        reason.chop(1);
    return reason + QChar(0xA0) + QCoreApplication::translate("ProgramLauncher", " (Error: %1)").arg(errorNumber);
}
