// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/InstanceKey.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace InstanceKey {

// [host]:display[.screen], after Xlib's rules: no host, or "unix", is this machine's local socket;
// any other host (even "localhost") is reached through TCP and may be another server.
QString server(const QString &display)
{
    static const QRegularExpression form(QStringLiteral(R"(^([^:]*):(\d+)(\.\d+)?$)"));
    const QRegularExpressionMatch match = form.match(display);
    if (!match.hasMatch())
        return QString();
    const QString host = match.captured(1);
    const QString number = QString::number(match.captured(2).toULongLong());
    return (host.isEmpty() || host == QStringLiteral("unix") ? QStringLiteral("local") : host) + u':' + number;
}

// A socket's path has room for about a hundred bytes, so the folder goes in as a digest.
QString socketName(const QString &display, const QString &settingsFolder)
{
    QString where = server(display);
    if (where.isEmpty())
        where = display;
    where.replace(u'/', u'_');
    const QByteArray folder = QCryptographicHash::hash(settingsFolder.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("typorama-%1-%2.socket").arg(where, QString::fromLatin1(folder.toHex().left(16)));
}

} // namespace InstanceKey
