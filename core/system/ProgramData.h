// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the file or folder name of the program in programFolder is: beside the program in the
// build, in ../share/typorama once installed, and beside it where it is in neither.
QString programData(const QString &programFolder, const QString &name);
