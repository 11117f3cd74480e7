// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Starts other programs, each as a process of its own that the program leaves alone.
class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;

    // Starts program with arguments, each passed on as it stands. Returns 0 and sets processId,
    // or returns the system's error number (errno) of the failure.
    virtual int start(const QString &program, const QStringList &arguments, qint64 *processId) const = 0;

    // The message for a failed start: the system's text for the error number without trailing
    // blanks, control characters and full stops, a no-break space and " (Error: N)".
    static QString failureText(int errorNumber);
};
