// SPDX-License-Identifier: GPL-3.0-or-later

// Offscreen micro-benchmarks of steps the program takes with thousands of fonts.
//
//   micro_bench catalogue   prints the catalogue build's time (best and median of 20 runs)
//   micro_bench query FACE  prints the time to list the full names and the scripts of FACE
//   micro_bench measure     prints the time to open every face's file once with FreeType and
//                           measure its name, the floor of measuring without the cache
//   micro_bench shape       prints what opening up to 1,000 faces costs each, what shaping each
//                           one's name costs the first time and later, and what adding up its
//                           characters' advances costs

#include "core/text/NameComparison.h"
#include "core/text/VisibleText.h"
#include "fonts/FontCatalogue.h"
#include "info/FaceQuery.h"
#include "info/NameList.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/FreeTypeFontFiles.h"
#include "platform/TextShaper.h"

#include <QElapsedTimer>
#include <QFile>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cstdio>
#include <memory>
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

// What a row's name cost before it was shaped: each character's glyph from the cmap and its
// advance from the metrics, in design units.
long addedAdvances(FT_Face face, const QString &text)
{
    long width = 0;
    for (const char32_t character : text.toUcs4()) {
        FT_Fixed advance = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
        width += advance;
    }
    return width;
}

// The median over 20 rounds of the time per name, in microseconds, of work done on every name.
template <typename Work> double microsecondsPerName(qsizetype names, const Work &work)
{
    std::vector<double> us;
    for (int round = 0; round < 20; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (qsizetype i = 0; i < names; ++i)
            work(i);
        us.push_back(double(timer.nsecsElapsed()) / 1e3 / double(names));
    }
    std::sort(us.begin(), us.end());
    return us[us.size() / 2];
}

int shape()
{
    const QHash<QString, FontFile> files = FontconfigFaceSource().installedFaces().regularFonts;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return 1;
    struct Named {
        FT_Face face;
        QString name;
    };
    std::vector<Named> faces;
    QElapsedTimer timer;
    timer.start();
    for (auto file = files.cbegin(); file != files.cend() && faces.size() < 1000; ++file) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, QFile::encodeName(file.value().path).constData(), file.value().index, &face) == 0)
            faces.push_back({face, visibleText(file.key())});
    }
    const double opened = msSince(timer) * 1e3 / double(qMax<size_t>(1, faces.size()));
    // A face's first line makes HarfBuzz read and check its layout tables, as a row of a face not
    // open yet does.
    double sink = 0;
    timer.restart();
    std::vector<std::unique_ptr<TextShaper>> shapers;
    for (const Named &named : faces) {
        shapers.push_back(std::make_unique<TextShaper>(named.face));
        sink += shapers.back()->shape(named.name).width;
    }
    const double first = msSince(timer) * 1e3 / double(qMax<size_t>(1, faces.size()));
    const auto count = qsizetype(faces.size());
    const double shaped =
        microsecondsPerName(count, [&](qsizetype i) { sink += shapers[i]->shape(faces[i].name).width; });
    const double added =
        microsecondsPerName(count, [&](qsizetype i) { sink += addedAdvances(faces[i].face, faces[i].name); });
    std::printf("shape faces=%lld opened_us=%.1f first_shaped_us=%.1f shaped_us=%.1f added_advances_us=%.1f (%s)\n",
                static_cast<long long>(count), opened, first, shaped, added, sink > 0 ? "widths" : "no widths");
    shapers.clear();
    for (const Named &named : faces)
        FT_Done_Face(named.face);
    FT_Done_FreeType(library);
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
    if (argc > 1 && qstrcmp(argv[1], "shape") == 0)
        return shape();
    std::fprintf(stderr, "usage: micro_bench catalogue | query FACE | measure | shape\n");
    return 2;
}
