// SPDX-License-Identifier: GPL-3.0-or-later

// Offscreen micro-benchmarks of steps the program takes with thousands of fonts.
//
//   micro_bench catalogue   prints the catalogue build's time (best and median of 20 runs)
//   micro_bench query FACE  prints the time to list the full names and the scripts of FACE
//   micro_bench measure     prints the time to open every face's file once with FreeType and
//                           measure its name, the floor of measuring without the cache

#include "core/text/NameComparison.h"
#include "core/text/VisibleText.h"
#include "fonts/FontCatalogue.h"
#include "info/FaceQuery.h"
#include "info/NameList.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/FreeTypeFontFiles.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

int catalogue()
{
    FontconfigFaceSource faces;
    std::vector<double> ms;
    qsizetype entries = 0;
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QStringList list = FontCatalogue::build(faces.installedFaces().faceNames, NameComparison());
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        entries = list.size();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("catalogue entries=%lld best_ms=%.2f median_ms=%.2f\n", static_cast<long long>(entries), ms.front(),
                ms[ms.size() / 2]);
    return 0;
}

int query(const QString &face)
{
    FontconfigFaceSource faces;
    const NameComparison comparison;
    std::vector<double> ms;
    qsizetype fullNames = 0, scripts = 0;
    for (int run = 0; run < 50; ++run) {
        QElapsedTimer timer;
        timer.start();
        NameList names(comparison), scriptList(comparison);
        FaceQuery q;
        FaceInfo::MakeFaceQuery(face, q);
        const FaceFonts fonts = FaceInfo::EnumerateFace(q, faces);
        FaceInfo::ListFullNames(names, fonts);
        FaceInfo::ListScripts(scriptList, fonts);
        ms.push_back(msSince(timer));
        fullNames = names.size();
        scripts = scriptList.size();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("query face=\"%s\" full_names=%lld scripts=%lld best_ms=%.2f median_ms=%.2f\n", qPrintable(face),
                static_cast<long long>(fullNames), static_cast<long long>(scripts), ms.front(), ms[ms.size() / 2]);
    return 0;
}

int measure()
{
    const QHash<QString, FontFile> files = FontconfigFaceSource().installedFaces().regularFonts;
    FreeTypeFontFiles fontFiles;
    QElapsedTimer timer;
    timer.start();
    qsizetype measured = 0;
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        measured += fontFiles.measure(file.value(), visibleText(file.key())).has_value();
    std::printf("measure faces=%lld measured=%lld ms=%.0f\n", static_cast<long long>(files.size()),
                static_cast<long long>(measured), msSince(timer));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "catalogue") == 0)
        return catalogue();
    if (argc > 2 && qstrcmp(argv[1], "query") == 0)
        return query(QString::fromLocal8Bit(argv[2]));
    if (argc > 1 && qstrcmp(argv[1], "measure") == 0)
        return measure();
    std::fprintf(stderr, "usage: micro_bench catalogue | query FACE | measure\n");
    return 2;
}
