// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/ViewerCommand.h"

QString ViewerCommand::fontPath(const QString &registered, const QString &fontsFolder)
{
    return registered.startsWith(u'/') ? registered : fontsFolder + u'/' + registered;
}

ViewerCommand ViewerCommand::make(Purpose purpose, const QString &fontPath)
{
    ViewerCommand command{QStringLiteral("fontview"), {}};
    if (purpose == Print)
        command.arguments.append(QStringLiteral("/p"));
    command.arguments.append(fontPath);
    return command;
}
