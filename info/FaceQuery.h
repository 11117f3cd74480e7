// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FaceSource.h"

#include <QList>
#include <QString>

class NameList;

// What the font enumeration is asked about: one face, in every character set.
struct FaceQuery {
    static constexpr int DEFAULT_CHARSET = 1;
    QString lfFaceName;
    int lfCharSet = 0;
    int lfPitchAndFamily = 0;
};

// What the font enumeration reports for a face query: each font of the face, once for every
// character set it supports, one font after the other.
using FaceFonts = QList<FaceReport>;

// The full names and scripts of a face, all made from one enumeration of its fonts. Nothing is
// cached: every enumeration asks the installed fonts anew, which answer from the font cache and
// the tables of that one face's fonts.
namespace FaceInfo {

inline const QString kNoInfo = QStringLiteral("No info");

// The face name is kept whole: this platform has no 31-character limit on face names.
void MakeFaceQuery(const QString &faceName, FaceQuery &query);
FaceFonts EnumerateFace(const FaceQuery &query, const FaceSource &faces);
// Empties list and fills it with the face's full names: one per distinct full name of its
// TrueType fonts, and "No info" for its other fonts.
void ListFullNames(NameList &list, const FaceFonts &fonts);
// The same as the Information page shows them: a font whose file holds no names is listed by the
// file's name, as the viewer names it, and not by the one the font cache makes of the file's name,
// which the file does not hold.
void ListShownFullNames(NameList &list, const FaceFonts &fonts);
// Empties list and fills it with the face's script names, each with the character set of the
// last font reported with it.
void ListScripts(NameList &list, const FaceFonts &fonts);
// Whether a font of the face has its characters at U+F020 and up (a symbol cmap).
bool HasSymbolCmap(const FaceFonts &fonts);

// The full name a font adds to the face's full names: its own for a TrueType font, "No info" for
// another; empty where it adds none.
QString ListedFullName(const FaceReport &font);

// What each reported font adds to the lists.
void CollectFullName(const FaceReport &font, NameList &list);
void CollectShownFullName(const FaceReport &font, NameList &list);
void CollectScript(const FaceReport &font, NameList &list);

} // namespace FaceInfo
