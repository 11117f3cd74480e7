// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/ViewerCommand.h"

QString ViewerCommand::fontPath(const QString &registered, const QString &fontsFolder)
{
    return registered.startsWith(u'/') ? registered : fontsFolder + u'/' + registered;
}

// Each option and its value make one argument, so that no value is taken for an option.
ViewerCommand ViewerCommand::make(Purpose purpose, const QString &fontPath, const QString &fullName, quintptr owner)
{
    ViewerCommand command{QStringLiteral("fontview"), {}};
    if (!fullName.isEmpty())
        command.arguments.append(QStringLiteral("--face=") + fullName);
    if (owner != 0)
        command.arguments.append(QStringLiteral("--owner=%1").arg(owner));
    if (purpose == Print)
        command.arguments.append(QStringLiteral("/p"));
    command.arguments.append(fontPath);
    return command;
}
