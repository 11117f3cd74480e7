// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/FontFileLookup.h"

#include "core/registry/FontsRegistry.h"
#include "core/registry/UserRegistry.h"
#include "core/text/NameComparison.h"
#include "info/FaceQuery.h"
#include "info/NameList.h"

namespace FontFileLookup {

// Answers each question by opening one registry key, reading from it and closing it again, on a
// registry object that the caller supplies. This check tries the face name as it stands, while the
// file lookup first turns it into a full name through the installed faces, so the two may read
// different values.
bool FontIsRegistered(FontsRegistry &hklm, const QString &faceName)
{
    if (!hklm.openKey(QStringLiteral("\\") + FontsRegistry::kFontsKeyNT, false))
        return false;
    const bool registered = hklm.valueExists(faceName + FontsRegistry::kTrueTypeSuffix) || hklm.valueExists(faceName);
    hklm.closeKey();
    return registered;
}

QString LookUpFontFile(Registry &hklm, const FaceSource &faces, const QString &faceName, QString *fullName)
{
    FaceQuery query;
    FaceInfo::MakeFaceQuery(faceName, query);
    const NameComparison comparison;
    NameList fullNames(comparison);
    FaceInfo::ListFullNames(fullNames, FaceInfo::EnumerateFace(query, faces));
    const QString name = fullNames.isEmpty() ? faceName : fullNames.at(0).name;
    // Set before the registry is read, so the caller gets the name even when no file is found.
    if (fullName)
        *fullName = name;

    // Any failure, a value of another type included, means that no file is known.
    hklm.openKey(QStringLiteral("\\") + FontsRegistry::kFontsKeyNT, false);
    // Only the suffixed value is read: "Arial" without a full name asks for "Arial (TrueType)".
    const std::optional<QString> file = hklm.readString(name + FontsRegistry::kTrueTypeSuffix);
    hklm.closeKey();
    return file && !file->isEmpty() ? *file : NoFontFileMarker;
}

bool ReadFontsFolder(UserRegistry &hkcu, QString *fontsFolder, QString *error)
{
    hkcu.openKey(QStringLiteral("\\") + UserRegistry::kShellFoldersKey, false);
    const std::optional<QString> folder = hkcu.readString(QStringLiteral("Fonts"), error);
    hkcu.closeKey();
    // On failure the caller's folder keeps its old value.
    if (!folder)
        return false;
    *fontsFolder = folder->left(255);
    return true;
}

} // namespace FontFileLookup
