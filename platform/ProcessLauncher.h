// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/system/ProgramLauncher.h"

// Starts programs with posix_spawn, in a session of their own, so that they outlive the program
// and no signal meant for it reaches them. A program is looked for by its name (a trailing ".exe"
// dropped) first in the given folder, then on PATH.
class ProcessLauncher : public ProgramLauncher
{
public:
    // By default the folder is the one of the running executable.
    explicit ProcessLauncher(QString folder = QString());

    int start(const QString &program, const QStringList &arguments, qint64 *processId) const override;

    // The executable that program names, or empty when there is none.
    QString find(const QString &program) const;

private:
    QString m_folder;
};
