// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/FreeFileName.h"

#include <QFileInfo>

namespace FreeFileName {

QString candidate(const QString &folder, const QString &base, const QString &suffix, int n)
{
    QString name = base;
    name.replace(u'/', u'-');
    if (n > 1)
        name += QStringLiteral(" (%1)").arg(n);
    return suffix.isEmpty() ? folder + u'/' + name : QStringLiteral("%1/%2.%3").arg(folder, name, suffix);
}

QString firstFree(const QString &folder, const QString &base, const QString &suffix)
{
    int n = 1;
    while (QFileInfo::exists(candidate(folder, base, suffix, n)))
        ++n;
    return candidate(folder, base, suffix, n);
}

} // namespace FreeFileName
