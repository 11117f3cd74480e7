#pragma once

#include <QString>

class FontsRegistry;
class UserRegistry;

// Questions put to the fonts registry and the user's fonts folder.
namespace FontFileLookup {

// The platform identifier of the version query: 2, the NT family.
int SystemPlatformId();

// Whether faceName has an entry in the fonts registry, as "<faceName> (TrueType)" or bare.
bool FontIsRegistered(FontsRegistry &hklm, const QString &faceName);

// The "Fonts" value of the user's Shell Folders key, cut to 255 characters; empty when missing.
// A value that is not a string is an error, reported through error.
bool ReadFontsFolder(UserRegistry &hkcu, QString *fontsFolder, QString *error);

} // namespace FontFileLookup
