// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The lines one under the other, at most shown of them, and after those "and N more" for the
// rest: a message about a thousand files stays as tall as the screen lets it be.
QString shortList(const QStringList &lines, qsizetype shown = 10);
