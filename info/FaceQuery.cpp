#include "info/FaceQuery.h"

#include "info/NameList.h"
#include "platform/FaceSource.h"

namespace FaceInfo {

void MakeFaceQuery(const QString &faceName, FaceQuery &query)
{
    query.lfCharSet = FaceQuery::DEFAULT_CHARSET;
    query.lfFaceName = faceName;
    query.lfPitchAndFamily = 0;
}

void CollectFullName(const FaceReport &font, NameList &list)
{
    list.add(font.trueType ? font.fullName : kNoInfo);
}

void CollectScript(const FaceReport &font, NameList &list)
{
    list.addWithValue(font.charset.script, font.charset.charset);
}

namespace {

void enumerate(NameList &list, const FaceQuery &query, const FaceSource &faces,
               void (*collect)(const FaceReport &, NameList &))
{
    list.clear();
    for (const FaceReport &font : faces.reportsForFace(query.lfFaceName))
        collect(font, list);
}

} // namespace

void ListFullNames(NameList &list, FaceQuery query, const FaceSource &faces)
{
    enumerate(list, query, faces, CollectFullName);
}

void ListScripts(NameList &list, FaceQuery query, const FaceSource &faces)
{
    enumerate(list, query, faces, CollectScript);
}

} // namespace FaceInfo
