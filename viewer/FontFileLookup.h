// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class FaceSource;
class FontsRegistry;
class Registry;
class UserRegistry;

// Questions put to the fonts registry and the user's fonts folder.
namespace FontFileLookup {

// What LookUpFontFile answers when no font file is known.
inline const QString NoFontFileMarker = QStringLiteral(":NO_FONTFILE_FOUND");

// Whether faceName has an entry in the fonts registry, as "<faceName> (TrueType)" or bare.
bool FontIsRegistered(FontsRegistry &hklm, const QString &faceName);

// The fonts registry's entry, as a TrueType font, for the full name of the font that stands for the
// face: the most regular of its TrueType fonts with a full name, else of its other fonts ("No
// info"), and of fonts as regular the one first in sort order; the face name itself where no font
// has a full name. A file name or a path, or NoFontFileMarker. That full name goes to fullName
// where given. Nothing is cached; every call asks the installed fonts anew.
QString LookUpFontFile(Registry &hklm, const FaceSource &faces, const QString &faceName, QString *fullName = nullptr);

// The "Fonts" value of the user's Shell Folders key, cut to 255 characters; empty when missing.
// A value that is not a string is an error, reported through error.
bool ReadFontsFolder(UserRegistry &hkcu, QString *fontsFolder, QString *error);

} // namespace FontFileLookup
