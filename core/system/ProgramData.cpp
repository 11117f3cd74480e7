// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/ProgramData.h"

#include <QDir>
#include <QFileInfo>

// Tests the disk on each call; the installed path, /usr/share/typorama/NAME for a program in
// /usr/bin, wins only when nothing is beside the program.
QString programData(const QString &programFolder, const QString &name)
{
    const QString beside = programFolder + u'/' + name;
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/typorama/") + name);
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}
