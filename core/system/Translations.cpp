// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/system/Translations.h"

#include "core/system/ProgramData.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Loads name_<language>.qm from folder into a translator that stays with app to its end.
bool installFrom(QCoreApplication &app, const QLocale &language, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(language, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString Translations::locate(const QString &programFolder)
{
    return programData(programFolder, QStringLiteral("translations"));
}

void Translations::install(QCoreApplication &app, const QString &folder)
{
    // The languages in the user's order of preference: English, the source texts' language, ends
    // the search, so that LANGUAGE=en:de stays English rather than falling through to German.
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        if (installFrom(app, language, QStringLiteral("typorama"), folder)) {
            installFrom(app, language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}
