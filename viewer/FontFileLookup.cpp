// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/FontFileLookup.h"

#include "core/registry/FontsRegistry.h"
#include "core/registry/UserRegistry.h"
#include "core/text/NameComparison.h"
#include "info/FaceQuery.h"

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

namespace {

// Whether font stands for its face before other: a TrueType font before the others, which have no
// file to look up; then the one nearer to the regular style; then the first full name in sort
// order.
bool standsBefore(const FaceReport &font, const FaceReport &other, const NameComparison &comparison)
{
    if (font.trueType != other.trueType)
        return font.trueType;
    if (font.regularDistance != other.regularDistance)
        return font.regularDistance < other.regularDistance;
    return comparison.compare(FaceInfo::ListedFullName(font), FaceInfo::ListedFullName(other)) < 0;
}

// The full name of the font that stands for the face, of those that add one to its full names;
// empty where none does. Names alone would put "X Bold" before "X Regular".
QString regularFullName(const FaceFonts &fonts)
{
    const NameComparison comparison;
    const FaceReport *regular = nullptr;
    for (const FaceReport &font : fonts) {
        if (!FaceInfo::ListedFullName(font).isEmpty() && (!regular || standsBefore(font, *regular, comparison)))
            regular = &font;
    }
    return regular ? FaceInfo::ListedFullName(*regular) : QString();
}

} // namespace

QString LookUpFontFile(Registry &hklm, const FaceSource &faces, const QString &faceName, QString *fullName)
{
    FaceQuery query;
    FaceInfo::MakeFaceQuery(faceName, query);
    const QString regular = regularFullName(FaceInfo::EnumerateFace(query, faces));
    const QString name = regular.isEmpty() ? faceName : regular;
    if (fullName)
        *fullName = name;

    // Any failure, a value of another type included, means that no file is known.
    hklm.openKey(QStringLiteral("\\") + FontsRegistry::kFontsKeyNT, false);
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
