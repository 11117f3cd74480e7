// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/FontsRegistry.h"

#include "core/fonts/FaceSource.h"
#include "core/registry/RegistryData.h"

#include <QDir>
#include <QFileInfo>

// Answers registry reads by asking the font source for the files behind a full name, and keeps no
// values of its own. The base class resolves paths and then calls these overrides with whole
// paths.
const QString FontsRegistry::kFontsKeyNT = QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
const QString FontsRegistry::kTrueTypeSuffix = QStringLiteral(" (TrueType)");

FontsRegistry::FontsRegistry(const FaceSource &faces) : m_faces(faces) {}

bool FontsRegistry::hasKey(const QString &path) const
{
    return isAncestorOrSelf(path, kFontsKeyNT);
}

bool FontsRegistry::createKey(const QString &, QString *error)
{
    if (error)
        *error = QStringLiteral("Access is denied.");
    return false;
}

std::optional<RegValue> FontsRegistry::value(const QString &path, const QString &name) const
{
    // The ancestors of the fonts key exist for hasKey but hold no values.
    if (RegistryData::fold(path) != RegistryData::fold(kFontsKeyNT))
        return std::nullopt;
    // The suffix only selects the kind of font; the query itself takes the bare full name.
    const bool trueType = name.endsWith(kTrueTypeSuffix, Qt::CaseInsensitive);
    const QString fullName = trueType ? name.chopped(kTrueTypeSuffix.size()) : name;
    const QStringList files = m_faces.filesForFullName(fullName, trueType);
    if (files.isEmpty())
        return std::nullopt;
    const QFileInfo file(files.first());
    const QString folder = userFontsFolder();
    // The empty check matters because QDir takes an empty path as the current directory, which
    // could then match.
    const bool inFontsFolder = !folder.isEmpty() && file.absolutePath() == QDir(folder).absolutePath();
    return RegValue::fromString(inFontsFolder ? file.fileName() : file.absoluteFilePath());
}
