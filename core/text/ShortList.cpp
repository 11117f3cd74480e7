// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/ShortList.h"

#include <QCoreApplication>

QString shortList(const QStringList &lines, qsizetype shown)
{
    // "and 1 more" would take the line that the one left out takes.
    if (lines.size() <= shown + 1)
        return lines.join(u'\n');
    return lines.first(shown).join(u'\n') + u'\n' +
           QCoreApplication::translate("shortList", "and %1 more").arg(lines.size() - shown);
}
