// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FreeTypeFontFiles.h"

#include "core/fonts/FontSize.h"
#include "core/fonts/ScriptSample.h"
#include "platform/FontFileStream.h"
#include "platform/FreeTypeGlyphs.h"
#include "platform/TextShaper.h"

#include <QImage>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <malloc.h>
#include <memory>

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

// The glyphs of a line of text that show, where they are wider than maxWidth as many as fit, with
// room for an ellipsis and the ellipsis where one is asked for: at the right end, or at the left
// where an ellipsis cuts short a right-to-left line, whose end is there. A long text is shaped
// only as far as it can show, a few characters to a pixel.
ShapedLine fitLine(const TextShaper &shaper, double scale, const QString &text, int maxWidth,
                   FontFiles::Overflow overflow)
{
    constexpr qsizetype kCharactersPerPixel = 4;
    ShapedLine line = shaper.shape(text.left(kCharactersPerPixel * maxWidth));
    // A text measured as wide as the room, its width rounded to the pixel, fits.
    if (std::lround(line.width * scale) <= maxWidth)
        return line;
    const bool ellipsis = overflow == FontFiles::Overflow::Ellipsis;
    const ShapedLine mark = ellipsis ? shaper.shape(QString(QChar(0x2026))) : ShapedLine();
    const double room = maxWidth / scale - mark.width;
    const bool fromRight = ellipsis && line.rightToLeft;
    // A line cut at its left starts after the ellipsis with the glyphs that end at its right.
    const double shift = fromRight ? mark.width - (line.width - room) : 0;
    ShapedLine fitted;
    if (fromRight)
        fitted.glyphs = mark.glyphs;
    double end = fromRight ? mark.width : 0;
    for (const PlacedGlyph &glyph : std::as_const(line.glyphs)) {
        const double left = glyph.x + shift;
        if (fromRight ? left >= mark.width : left + glyph.advance <= room) {
            fitted.glyphs.append(PlacedGlyph{glyph.glyph, left, glyph.y, glyph.advance, glyph.cluster});
            end = qMax(end, left + glyph.advance);
        }
    }
    if (ellipsis && !fromRight) {
        for (const PlacedGlyph &glyph : mark.glyphs)
            fitted.glyphs.append(PlacedGlyph{glyph.glyph, glyph.x + end, glyph.y, glyph.advance, glyph.cluster});
        end += mark.width;
    }
    fitted.width = end;
    return fitted;
}

// The runs of text that the face has glyphs for and has not, in the order they are drawn, with the
// shaped advances of the first.
class RunMaker
{
public:
    RunMaker(FT_Face face, const TextShaper &shaper) : m_face(face), m_shaper(shaper) {}

    void add(const QString &text)
    {
        // A lone surrogate comes as U+FFFD, in one code unit as before.
        for (const char32_t c : text.toUcs4()) {
            const FT_UInt glyph = glyphFor(m_face, c);
            // A space between words of the stand-in stays with them: a run less to draw.
            const bool inFace = glyph != 0 && !(QChar::isSpace(c) && !m_inFace.isEmpty() && !m_inFace.last());
            const QString character = QString::fromUcs4(&c, 1);
            m_text.append(character);
            for (qsizetype unit = 0; unit < character.size(); ++unit)
                m_inFace.append(inFace);
            if (QChar::isLetter(c)) {
                ++m_letters;
                m_lettersInFace += glyph != 0;
            }
        }
    }
    // Whether the text has letters and the face none of them.
    bool lacksAllLetters() const { return m_letters > 0 && m_lettersInFace == 0; }
    // The text's shaped advance and, where the face lacks some of it, its runs.
    void measure(DesignMetrics &metrics) const
    {
        if (!m_inFace.contains(false)) {
            metrics.advance = std::llround(m_shaper.shape(m_text).width);
            return;
        }
        metrics.runs = runs();
        metrics.advance = 0;
        for (const TextRun &run : std::as_const(metrics.runs))
            metrics.advance += run.advance;
    }

private:
    // The runs, each of one embedding level, in visual order.
    QList<TextRun> runs() const
    {
        const QList<int> levels = TextShaper::levels(m_text);
        QList<TextRun> logical;
        QList<int> runLevels;
        for (int i = 0; i < m_text.size(); ++i) {
            if (logical.isEmpty() || logical.last().inFace != m_inFace[i] || runLevels.last() != levels[i]) {
                logical.append(TextRun{0, m_inFace[i], 0, i});
                runLevels.append(levels[i]);
            }
            ++logical.last().length;
        }
        QList<TextRun> visual;
        for (const qsizetype run : TextShaper::visualOrder(runLevels)) {
            TextRun shown = logical[run];
            if (shown.inFace)
                shown.advance = std::llround(m_shaper.shape(m_text.mid(shown.start, shown.length)).width);
            visual.append(shown);
        }
        return visual;
    }

    FT_Face m_face;
    const TextShaper &m_shaper;
    QString m_text;       // as read, lone surrogates made U+FFFD
    QList<bool> m_inFace; // for each of its code units
    int m_letters = 0;
    int m_lettersInFace = 0;
};

// Lays a glyph's grey bitmap onto the image with its top-left corner at (left, top), keeping the
// darker coverage where glyphs overlap and nothing outside the image.
void blit(TextImage &image, const FT_Bitmap &bitmap, int left, int top)
{
    for (int row = qMax(0, -top); row < int(bitmap.rows) && top + row < image.height; ++row) {
        const unsigned char *source = bitmap.buffer + qptrdiff(row) * bitmap.pitch;
        char *target = image.coverage.data() + qptrdiff(top + row) * image.width;
        for (int column = qMax(0, -left); column < int(bitmap.width) && left + column < image.width; ++column) {
            auto &pixel = reinterpret_cast<unsigned char &>(target[left + column]);
            pixel = qMax(pixel, source[column]);
        }
    }
}

// A colour glyph's bitmap as an image factor times its size: a colour bitmap font's glyphs come at
// the size of its strike.
QImage colourGlyph(const FT_Bitmap &bitmap, double factor)
{
    const QImage glyph = FreeTypeGlyphs::colourPixels(bitmap);
    if (glyph.isNull() || factor == 1)
        return glyph;
    const QSize size(qMax(1, int(std::lround(glyph.width() * factor))),
                     qMax(1, int(std::lround(glyph.height() * factor))));
    return glyph.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Lays a colour glyph over the image's colour pixels with its top-left corner at (left, top).
void blitColour(TextImage &image, const QImage &glyph, int left, int top)
{
    if (image.colour.isEmpty())
        image.colour.fill(0, qsizetype(image.width) * image.height * qsizetype(sizeof(QRgb)));
    auto *pixels = reinterpret_cast<QRgb *>(image.colour.data());
    for (int row = qMax(0, -top); row < glyph.height() && top + row < image.height; ++row) {
        const auto *source = reinterpret_cast<const QRgb *>(glyph.constScanLine(row));
        QRgb *target = pixels + qptrdiff(top + row) * image.width;
        for (int column = qMax(0, -left); column < glyph.width() && left + column < image.width; ++column) {
            const QRgb over = source[column];
            QRgb &under = target[left + column];
            const auto blend = [&](int a, int b) { return a + b * (255 - qAlpha(over)) / 255; };
            under = qRgba(blend(qRed(over), qRed(under)), blend(qGreen(over), qGreen(under)),
                          blend(qBlue(over), qBlue(under)), blend(qAlpha(over), qAlpha(under)));
        }
    }
}

// Sets the face to draw at pixelSize: a colour bitmap font to the smallest strike at least that
// large, else its largest; how much its glyphs are to be scaled, or nothing where it cannot be set.
std::optional<double> setSize(FT_Face face, int pixelSize)
{
    if (!FreeTypeGlyphs::hasColourStrikes(face))
        return FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) == 0 ? std::optional(1.0) : std::nullopt;
    int chosen = 0;
    for (int strike = 0; strike < face->num_fixed_sizes; ++strike) {
        const FT_Pos ppem = face->available_sizes[strike].y_ppem;
        const FT_Pos best = face->available_sizes[chosen].y_ppem;
        const FT_Pos wanted = FT_Pos(pixelSize) * 64;
        if ((ppem >= wanted && (best < wanted || ppem < best)) || (best < wanted && ppem > best))
            chosen = strike;
    }
    const FT_Pos ppem = face->available_sizes[chosen].y_ppem;
    if (ppem <= 0 || FT_Select_Size(face, chosen) != 0)
        return std::nullopt;
    return pixelSize * 64.0 / double(ppem);
}

} // namespace

// A face kept open with its shaper, or the knowledge that a file has no face to use.
struct FreeTypeFontFiles::OpenFace {
    FT_Face face = nullptr;
    std::unique_ptr<TextShaper> shaper;
    FileStamp stamp; // of the file as it was opened
    ~OpenFace()
    {
        shaper.reset();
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

// With a library of its own, so that an install may ask on a thread of its own.
bool FreeTypeFontFiles::isFont(const QByteArray &data) const
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return false;
    FT_Face face = nullptr;
    const bool font = FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte *>(data.constData()),
                                         FT_Long(data.size()), 0, &face) == 0;
    if (face)
        FT_Done_Face(face);
    FT_Done_FreeType(library);
    return font;
}

void FreeTypeFontFiles::release() const
{
    m_faces.clear();
    // The C library keeps freed memory for the program's next allocations; a program that waits
    // in the tray gives it back to the system.
    malloc_trim(0);
}

// Faces with bitmap strikes beside their outlines go the toolkit's way, which draws the strikes at
// their sizes; a colour font of bitmaps alone is drawn here, its strike scaled to the size. A face
// whose file changed since it was opened (rewritten, cut short, replaced or removed) is closed and
// its file read again: its tables as read before no longer tell what the file holds.
const FreeTypeFontFiles::OpenFace *FreeTypeFontFiles::openFace(const FontFile &file) const
{
    const QString key = file.path + u'\n' + QString::number(file.index);
    if (const OpenFace *open = m_faces.object(key)) {
        if (open->stamp == FileStamp::of(file.path))
            return open->face ? open : nullptr;
        m_faces.remove(key);
        m_changed.insert(file.path);
    }
    auto *open = new OpenFace;
    FT_Face face = nullptr;
    if (openFontFile(m_freetype, file.path, file.index, &face, &open->stamp) == 0) {
        const bool outlines = FT_IS_SCALABLE(face) && face->num_fixed_sizes == 0;
        if (FT_IS_SFNT(face) && FreeTypeGlyphs::unitsPerEm(face) > 0 &&
            (outlines || FreeTypeGlyphs::hasColourStrikes(face))) {
            if (!face->charmap)
                FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL); // FreeType picks Unicode cmaps only
            open->face = face;
            open->shaper = std::make_unique<TextShaper>(face);
        } else
            FT_Done_Face(face);
    } else {
        open->stamp = FileStamp::of(file.path); // a file that cannot be read is tried again once it changes
    }
    const bool drawable = open->face != nullptr;
    m_faces.insert(key, open); // the cache owns it from here on
    return drawable ? m_faces.object(key) : nullptr;
}

QSet<QString> FreeTypeFontFiles::takeChangedFiles() const
{
    return std::exchange(m_changed, {});
}

std::optional<DesignMetrics> FreeTypeFontFiles::measure(const FontFile &file, const QString &text) const
{
    const OpenFace *open = openFace(file);
    const std::optional<Extent> extent = open ? designExtent(open->face) : std::nullopt;
    if (!extent)
        return std::nullopt;
    DesignMetrics metrics{FreeTypeGlyphs::unitsPerEm(open->face), extent->ascent, extent->descent};
    RunMaker runs(open->face, *open->shaper);
    runs.add(text);
    if (runs.lacksAllLetters()) {
        metrics.sample = ScriptSample::choose(FreeTypeGlyphs::mappedCharacters(open->face), kSampleLength);
        if (!metrics.sample.isEmpty())
            runs.add(u' ' + metrics.sample);
    }
    runs.measure(metrics);
    return metrics;
}

std::optional<TextImage> FreeTypeFontFiles::draw(const FontFile &file, int pixelSize, const QString &text, int height,
                                                 int maxWidth, Overflow overflow) const
{
    const OpenFace *open = openFace(file);
    const std::optional<Extent> extent = open ? designExtent(open->face) : std::nullopt;
    const std::optional<double> factor =
        extent && pixelSize > 0 && height > 0 && maxWidth > 0 ? setSize(open->face, pixelSize) : std::nullopt;
    if (!factor)
        return std::nullopt;
    FT_Face face = open->face;
    const double scale = double(pixelSize) / FreeTypeGlyphs::unitsPerEm(face);
    const ShapedLine line = fitLine(*open->shaper, scale, text, maxWidth, overflow);
    TextImage image{qMin(int(std::ceil(line.width * scale)), maxWidth), height, {}};
    image.coverage.fill(0, qsizetype(image.width) * height);
    const int baseline = int(std::lround(FontSize::baseline(extent->ascent * scale, extent->descent * scale, height)));
    const FT_Int32 flags = FT_HAS_COLOR(face) ? FT_LOAD_TARGET_LIGHT | FT_LOAD_COLOR : FT_LOAD_TARGET_LIGHT;
    for (const PlacedGlyph &placed : line.glyphs) {
        if (FT_Load_Glyph(face, placed.glyph, flags) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            continue;
        const FT_GlyphSlot glyph = face->glyph;
        const int left = int(std::lround(placed.x * scale + glyph->bitmap_left * *factor));
        const int top = int(std::lround(baseline - placed.y * scale - glyph->bitmap_top * *factor));
        if (glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA)
            blitColour(image, colourGlyph(glyph->bitmap, *factor), left, top);
        else if (glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
            blit(image, glyph->bitmap, left, top);
    }
    return image;
}
