// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/FaceQuery.h"

#include "core/fonts/FaceSource.h"
#include "info/NameList.h"

#include <QFileInfo>

#include <algorithm>

namespace FaceInfo {

// Turns one enumeration of a face's fonts into sorted lists of full names and scripts. A filled
// query hands its face name to the font source, and the fonts that come back go to the list
// functions. These share one loop that runs a different per-font collector for each kind of list,
// while the list itself takes care of order and duplicates.
void MakeFaceQuery(const QString &faceName, FaceQuery &query)
{
    query.lfCharSet = FaceQuery::DEFAULT_CHARSET;
    query.lfFaceName = faceName;
    query.lfPitchAndFamily = 0;
}

// A TrueType font without a full name, as a variable font's own entry beside its named styles,
// adds none.
QString ListedFullName(const FaceReport &font)
{
    return font.trueType ? font.fullName : kNoInfo;
}

void CollectFullName(const FaceReport &font, NameList &list)
{
    // An empty name means that the font adds nothing, so no blank entry gets into the list.
    if (const QString name = ListedFullName(font); !name.isEmpty())
        list.add(name);
}

void CollectShownFullName(const FaceReport &font, NameList &list)
{
    // A font that is not TrueType takes the other branch even when unnamed, and is listed as "No
    // info".
    if (font.trueType && !font.named)
        list.add(QFileInfo(font.file).fileName());
    else
        CollectFullName(font, list);
}

void CollectScript(const FaceReport &font, NameList &list)
{
    list.addWithValue(font.charset.script, font.charset.charset);
}

FaceFonts EnumerateFace(const FaceQuery &query, const FaceSource &faces)
{
    return faces.reportsForFace(query.lfFaceName);
}

namespace {

void collectAll(NameList &list, const FaceFonts &fonts, void (*collect)(const FaceReport &, NameList &))
{
    // Emptied first, so that nothing of a face listed before remains, even when fonts is empty.
    list.clear();
    for (const FaceReport &font : fonts)
        collect(font, list);
}

} // namespace

void ListFullNames(NameList &list, const FaceFonts &fonts)
{
    collectAll(list, fonts, CollectFullName);
}

void ListShownFullNames(NameList &list, const FaceFonts &fonts)
{
    collectAll(list, fonts, CollectShownFullName);
}

void ListScripts(NameList &list, const FaceFonts &fonts)
{
    collectAll(list, fonts, CollectScript);
}

bool HasSymbolCmap(const FaceFonts &fonts)
{
    return std::any_of(fonts.begin(), fonts.end(), [](const FaceReport &f) { return f.symbolCmap; });
}

} // namespace FaceInfo
