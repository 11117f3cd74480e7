#pragma once

#include <QString>

class Registry;

// Questions put to the fonts registry and the user's fonts folder.
namespace FontFileLookup {

// The platform identifier of the version query: 2, the NT family.
int SystemPlatformId();

// Whether faceName has an entry in the fonts registry, as "<faceName> (TrueType)" or bare.
// hklm is a registry on HKEY_LOCAL_MACHINE.
bool FontIsRegistered(Registry &hklm, const QString &faceName);

// The "Fonts" value of the user's Shell Folders key, cut to 255 characters; empty when missing.
// hkcu is the registry object of HKEY_CURRENT_USER that start-up uses. A value that is not a
// string is an error, reported through error.
bool ReadFontsFolder(Registry &hkcu, QString *fontsFolder, QString *error);

} // namespace FontFileLookup
