// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QCoreApplication;

// The program's texts in the user's language, and Qt's own (its dialogs' buttons and titles).
namespace Translations {

// Where the program in programFolder keeps its .qm files: "translations" beside it in the build,
// ../share/typorama/translations once installed.
QString locate(const QString &programFolder);

// Installs on app, for the first of the system locale's UI languages that has a translation of the
// program in folder, that translation and Qt's own from the system's Qt. Under the C locale,
// English, or languages without a translation, the texts stay the English source texts.
void install(QCoreApplication &app, const QString &folder);

} // namespace Translations
