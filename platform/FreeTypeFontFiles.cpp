// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FreeTypeFontFiles.h"

#include "core/fonts/FontSize.h"
#include "core/fonts/ScriptSample.h"

#include <QFile>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <malloc.h>

namespace {

// Faces kept open for the rows being drawn; a file's face opens in well under a millisecond.
constexpr int kOpenFaces = 32;
// The characters of a face's own script shown after a name it cannot show.
constexpr int kSampleLength = 10;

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

// A symbol font's characters stand at U+F020 and up, where its cmap puts them and Qt looks for
// them.
FT_UInt glyphFor(FT_Face face, char32_t c)
{
    const FT_UInt glyph = FT_Get_Char_Index(face, c);
    constexpr char32_t kSymbolBase = 0xF000;
    if (glyph == 0 && c < 0x100 && face->charmap && face->charmap->encoding == FT_ENCODING_MS_SYMBOL)
        return FT_Get_Char_Index(face, kSymbolBase + c);
    return glyph;
}

FT_Fixed designAdvance(FT_Face face, FT_UInt glyph)
{
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    return advance;
}

// The glyphs of a line of text and their advances in pixels.
struct Line {
    QList<FT_UInt> glyphs;
    QList<double> advances;
    double width = 0;

    void append(FT_UInt glyph, double advance)
    {
        glyphs.append(glyph);
        advances.append(advance);
        width += advance;
    }
};

// text's glyphs, or where they are wider than maxWidth as many as fit, with room for an ellipsis
// and the ellipsis where one is asked for. A long text is read only as far as it can show.
Line fitLine(FT_Face face, double scale, const QString &text, int maxWidth, FontFiles::Overflow overflow)
{
    Line line;
    const QList<uint> characters = text.toUcs4();
    for (qsizetype i = 0; i < characters.size() && line.width <= maxWidth; ++i) {
        const FT_UInt glyph = glyphFor(face, characters[i]);
        line.append(glyph, designAdvance(face, glyph) * scale);
    }
    if (line.width <= maxWidth)
        return line;
    const bool ellipsis = overflow == FontFiles::Overflow::Ellipsis;
    const FT_UInt ellipsisGlyph = ellipsis ? glyphFor(face, U'\u2026') : 0;
    const double ellipsisAdvance = ellipsis ? designAdvance(face, ellipsisGlyph) * scale : 0;
    Line fitted;
    for (qsizetype i = 0; i < line.glyphs.size() && fitted.width + line.advances[i] + ellipsisAdvance <= maxWidth; ++i)
        fitted.append(line.glyphs[i], line.advances[i]);
    if (ellipsis)
        fitted.append(ellipsisGlyph, ellipsisAdvance);
    return fitted;
}

// The runs of text that the face has glyphs for and has not, with the advances of the first.
class RunMaker
{
public:
    explicit RunMaker(FT_Face face) : m_face(face) {}

    void add(const QString &text)
    {
        // A lone surrogate comes as U+FFFD, in one code unit as before.
        for (const char32_t c : text.toUcs4()) {
            const int length = QChar::requiresSurrogates(c) ? 2 : 1;
            const FT_UInt glyph = glyphFor(m_face, c);
            // A space between words of the stand-in stays with them: a run less to draw.
            const bool inFace = glyph != 0 && !(QChar::isSpace(c) && !m_runs.isEmpty() && !m_runs.last().inFace);
            if (m_runs.isEmpty() || m_runs.last().inFace != inFace)
                m_runs.append(TextRun{0, inFace, 0});
            m_runs.last().length += length;
            if (inFace) {
                const FT_Fixed advance = designAdvance(m_face, glyph);
                m_runs.last().advance += advance;
                m_advance += advance;
            }
            if (QChar::isLetter(c)) {
                ++m_letters;
                m_lettersInFace += glyph != 0;
            }
        }
    }
    // Whether the text has letters and the face none of them.
    bool lacksAllLetters() const { return m_letters > 0 && m_lettersInFace == 0; }
    qint64 advance() const { return m_advance; }
    // The runs; none where the face has the whole text.
    QList<TextRun> runs() const { return m_runs.size() == 1 && m_runs.first().inFace ? QList<TextRun>() : m_runs; }

private:
    FT_Face m_face;
    QList<TextRun> m_runs;
    qint64 m_advance = 0;
    int m_letters = 0;
    int m_lettersInFace = 0;
};

// The characters of the face's character map, in ascending order.
QList<char32_t> mappedCharacters(FT_Face face)
{
    QList<char32_t> characters;
    FT_UInt glyph = 0;
    for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0; c = FT_Get_Next_Char(face, c, &glyph))
        characters.append(char32_t(c));
    return characters;
}

// Lays a glyph's grey bitmap onto the image with its top-left corner at (left, top), keeping the
// darker coverage where glyphs overlap and nothing outside the image.
void blit(TextImage &image, const FT_Bitmap &bitmap, int left, int top)
{
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return;
    for (int row = qMax(0, -top); row < int(bitmap.rows) && top + row < image.height; ++row) {
        const unsigned char *source = bitmap.buffer + qptrdiff(row) * bitmap.pitch;
        char *target = image.coverage.data() + qptrdiff(top + row) * image.width;
        for (int column = qMax(0, -left); column < int(bitmap.width) && left + column < image.width; ++column) {
            auto &pixel = reinterpret_cast<unsigned char &>(target[left + column]);
            pixel = qMax(pixel, source[column]);
        }
    }
}

} // namespace

// A face kept open, or the knowledge that a file has no face to use.
struct FreeTypeFontFiles::OpenFace {
    FT_Face face = nullptr;
    ~OpenFace()
    {
        if (face)
            FT_Done_Face(face);
    }
};

FreeTypeFontFiles::FreeTypeFontFiles() : m_faces(kOpenFaces)
{
    FT_Init_FreeType(&m_freetype);
}

FreeTypeFontFiles::~FreeTypeFontFiles()
{
    m_faces.clear();
    FT_Done_FreeType(m_freetype);
}

bool FreeTypeFontFiles::isFont(const QByteArray &data) const
{
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(m_freetype, reinterpret_cast<const FT_Byte *>(data.constData()), FT_Long(data.size()), 0,
                           &face) != 0)
        return false;
    FT_Done_Face(face);
    return true;
}

void FreeTypeFontFiles::release() const
{
    m_faces.clear();
    // The C library keeps freed memory for the program's next allocations; a program that waits
    // in the tray gives it back to the system.
    malloc_trim(0);
}

FT_Face FreeTypeFontFiles::scalableFace(const FontFile &file) const
{
    const QString key = file.path + u'\n' + QString::number(file.index);
    if (const OpenFace *open = m_faces.object(key))
        return open->face;
    auto *open = new OpenFace;
    FT_Face face = nullptr;
    if (FT_New_Face(m_freetype, QFile::encodeName(file.path).constData(), file.index, &face) == 0) {
        if (FT_IS_SFNT(face) && FT_IS_SCALABLE(face) && face->units_per_EM > 0 && face->num_fixed_sizes == 0) {
            if (!face->charmap)
                FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL); // FreeType picks Unicode cmaps only
            open->face = face;
        } else
            FT_Done_Face(face);
    }
    m_faces.insert(key, open);
    return open->face;
}

std::optional<DesignMetrics> FreeTypeFontFiles::measure(const FontFile &file, const QString &text) const
{
    FT_Face face = scalableFace(file);
    const std::optional<Extent> extent = face ? designExtent(face) : std::nullopt;
    if (!extent)
        return std::nullopt;
    DesignMetrics metrics{face->units_per_EM, extent->ascent, extent->descent};
    RunMaker runs(face);
    runs.add(text);
    if (runs.lacksAllLetters()) {
        metrics.sample = ScriptSample::choose(mappedCharacters(face), kSampleLength);
        if (!metrics.sample.isEmpty())
            runs.add(u' ' + metrics.sample);
    }
    metrics.advance = runs.advance();
    metrics.runs = runs.runs();
    return metrics;
}

std::optional<TextImage> FreeTypeFontFiles::draw(const FontFile &file, int pixelSize, const QString &text, int height,
                                                 int maxWidth, Overflow overflow) const
{
    FT_Face face = scalableFace(file);
    const std::optional<Extent> extent = face ? designExtent(face) : std::nullopt;
    if (!extent || pixelSize <= 0 || height <= 0 || maxWidth <= 0 ||
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0)
        return std::nullopt;
    const double scale = double(pixelSize) / face->units_per_EM;
    const Line line = fitLine(face, scale, text, maxWidth, overflow);
    TextImage image{qMin(int(std::ceil(line.width)), maxWidth), height, {}};
    image.coverage.fill(0, qsizetype(image.width) * height);
    const int baseline = int(std::lround(FontSize::baseline(extent->ascent * scale, extent->descent * scale, height)));
    double pen = 0;
    for (qsizetype i = 0; i < line.glyphs.size(); ++i) {
        if (FT_Load_Glyph(face, line.glyphs[i], FT_LOAD_TARGET_LIGHT) == 0 &&
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0)
            blit(image, face->glyph->bitmap, int(std::lround(pen)) + face->glyph->bitmap_left,
                 baseline - face->glyph->bitmap_top);
        pen += line.advances[i];
    }
    return image;
}
