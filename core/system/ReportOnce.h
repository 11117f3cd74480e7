// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Writes message to standard error the first time it is given in this run, and never again,
// however often the trouble it tells of is met. Any thread may call it.
void reportOnce(const QString &message);
