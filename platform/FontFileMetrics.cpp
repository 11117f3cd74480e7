#include "platform/FontFileMetrics.h"

#include <QFile>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>

namespace {

struct Extent {
    double ascent;
    double descent;
};

// Qt takes a font's ascent and descent from hhea, then lets OS/2 override them: its typographic
// values where the font asks for them (USE_TYPO_METRICS), else its Windows values. A table whose
// two values are both zero is passed over.
std::optional<Extent> designExtent(FT_Face face)
{
    std::optional<Extent> extent;
    if (const auto *hhea = static_cast<const TT_HoriHeader *>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
        hhea && (hhea->Ascender != 0 || hhea->Descender != 0))
        extent = Extent{double(hhea->Ascender), -double(hhea->Descender)};
    const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF) {
        constexpr FT_UShort kUseTypoMetrics = 0x80;
        if (os2->fsSelection & kUseTypoMetrics) {
            if (os2->sTypoAscender != 0 || os2->sTypoDescender != 0)
                extent = Extent{double(os2->sTypoAscender), -double(os2->sTypoDescender)};
        } else if (os2->usWinAscent != 0 || os2->usWinDescent != 0) {
            extent = Extent{double(os2->usWinAscent), double(os2->usWinDescent)};
        }
    }
    return extent;
}

} // namespace

FontFileMetrics::FontFileMetrics()
{
    FT_Init_FreeType(&m_freetype);
}

FontFileMetrics::~FontFileMetrics()
{
    FT_Done_FreeType(m_freetype);
}

// Runs measure on the font's face when it is a scalable sfnt font without bitmap strikes.
template <typename Measure>
std::optional<int> FontFileMetrics::withScalableFace(const FontFile &file, Measure measure) const
{
    FT_Face face = nullptr;
    if (FT_New_Face(m_freetype, QFile::encodeName(file.path).constData(), file.index, &face) != 0)
        return std::nullopt;
    std::optional<int> result;
    if (FT_IS_SFNT(face) && FT_IS_SCALABLE(face) && face->units_per_EM > 0 && face->num_fixed_sizes == 0)
        result = measure(face);
    FT_Done_Face(face);
    return result;
}

std::optional<int> FontFileMetrics::textHeight(const FontFile &file, int pixelSize) const
{
    return withScalableFace(file, [pixelSize](FT_Face face) -> std::optional<int> {
        const std::optional<Extent> extent = designExtent(face);
        if (!extent)
            return std::nullopt;
        return int(std::lround((extent->ascent + extent->descent) * pixelSize / face->units_per_EM));
    });
}

std::optional<int> FontFileMetrics::textWidth(const FontFile &file, int pixelSize, const QString &text) const
{
    return withScalableFace(file, [pixelSize, &text](FT_Face face) -> std::optional<int> {
        FT_Fixed units = 0;
        for (const char32_t c : text.toUcs4()) {
            FT_Fixed advance = 0;
            FT_Get_Advance(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE, &advance);
            units += advance;
        }
        return int(std::lround(double(units) * pixelSize / face->units_per_EM));
    });
}
