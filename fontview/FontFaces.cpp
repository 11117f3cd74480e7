// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontview/FontFaces.h"

#include "core/fonts/FontFileSize.h"
#include "core/fonts/ScriptSample.h"
#include "core/system/RegularFile.h"
#include "platform/FreeTypeGlyphs.h"
#include "platform/TextShaper.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_COLOR_H
#include FT_MULTIPLE_MASTERS_H
#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

namespace {

// Outlines are read at this size and scaled, so that a variable font's instance is applied and no
// hinting bends them.
constexpr int kOutlinePixels = 256;
// A colour glyph of more layers than this is drawn with this many: a damaged table can list tens
// of thousands for every glyph.
constexpr int kMostLayers = 512;

enum NameId : FT_UShort { Copyright = 0, FullName = 4, Version = 5, Designer = 9, License = 13 };

// The name table entry, in English where there is a choice; empty when the font has none.
QString sfntName(FT_Face face, FT_UShort id)
{
    QString found;
    int foundRank = 0;
    for (FT_UInt i = 0, count = FT_Get_Sfnt_Name_Count(face); i < count; ++i) {
        FT_SfntName record;
        if (FT_Get_Sfnt_Name(face, i, &record) != 0 || record.name_id != id)
            continue;
        const QByteArray bytes(reinterpret_cast<const char *>(record.string), int(record.string_len));
        int rank = 0;
        QString text;
        if (record.platform_id == TT_PLATFORM_MICROSOFT || record.platform_id == TT_PLATFORM_APPLE_UNICODE) {
            text = QStringDecoder(QStringDecoder::Utf16BE).decode(bytes);
            rank =
                record.platform_id == TT_PLATFORM_MICROSOFT && record.language_id == TT_MS_LANGID_ENGLISH_UNITED_STATES
                    ? 3
                    : 2;
        } else if (record.platform_id == TT_PLATFORM_MACINTOSH && record.encoding_id == TT_MAC_ID_ROMAN) {
            text = QString::fromLatin1(bytes);
            rank = 1;
        }
        if (rank > foundRank && !text.trimmed().isEmpty()) {
            found = text.trimmed();
            foundRank = rank;
        }
    }
    return found;
}

// FreeType's outline walk, drawn into a painter path in pixels with y growing downwards.
struct OutlineSink {
    QPainterPath *path;
    QPointF origin;
    qreal scale;

    QPointF point(const FT_Vector *v) const { return origin + QPointF(v->x, -v->y) * (scale / 64.0); }
    static OutlineSink &of(void *user) { return *static_cast<OutlineSink *>(user); }
    static int moveTo(const FT_Vector *to, void *user)
    {
        of(user).path->closeSubpath();
        of(user).path->moveTo(of(user).point(to));
        return 0;
    }
    static int lineTo(const FT_Vector *to, void *user)
    {
        of(user).path->lineTo(of(user).point(to));
        return 0;
    }
    static int conicTo(const FT_Vector *control, const FT_Vector *to, void *user)
    {
        of(user).path->quadTo(of(user).point(control), of(user).point(to));
        return 0;
    }
    static int cubicTo(const FT_Vector *c1, const FT_Vector *c2, const FT_Vector *to, void *user)
    {
        of(user).path->cubicTo(of(user).point(c1), of(user).point(c2), of(user).point(to));
        return 0;
    }
};

// Whether the file's bytes start as an OpenType or TrueType font or collection does.
bool hasFontSignature(QByteArrayView bytes)
{
    const QByteArrayView start = bytes.first(qMin<qsizetype>(4, bytes.size()));
    return start == QByteArrayView("\0\1\0\0", 4) || start == "OTTO" || start == "true" || start == "ttcf" ||
           start == "typ1";
}

// Whether a named instance is the font's default one, which FreeType lists as a named instance
// of its own where the font does not name it; the face itself shows it already.
bool isDefaultInstance(FT_Library library, FT_Face instance)
{
    FT_MM_Var *axes = nullptr;
    if (FT_Get_MM_Var(instance, &axes) != 0)
        return false;
    QList<FT_Fixed> coordinates(axes->num_axis);
    bool isDefault = FT_Get_Var_Design_Coordinates(instance, axes->num_axis, coordinates.data()) == 0;
    for (FT_UInt axis = 0; isDefault && axis < axes->num_axis; ++axis)
        isDefault = coordinates[axis] == axes->axis[axis].def;
    FT_Done_MM_Var(library, axes);
    return isDefault;
}

// A bitmap face's glyphs are read as they are stored, an outline face's unhinted, so that a variable
// font's instance applies.
FT_Int32 loadFlags(FT_Face face)
{
    return FT_IS_SCALABLE(face) ? FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP : FT_LOAD_RENDER;
}

bool pixelSet(const FT_Bitmap &bitmap, const unsigned char *row, unsigned x)
{
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        return (row[x / 8] & (0x80 >> (x % 8))) != 0;
    return bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && row[x] >= 0x80;
}

// A glyph's pixels as squares of the path, each run of set pixels in a row as one rectangle.
void addPixels(QPainterPath &path, const FT_Bitmap &bitmap, QPointF topLeft)
{
    if (bitmap.pitch < 0)
        return; // stored bottom-up, which no bitmap font format does
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        const unsigned char *row = bitmap.buffer + qptrdiff(y) * bitmap.pitch;
        unsigned start = 0;
        for (unsigned x = 0; x <= bitmap.width; ++x) {
            if (x < bitmap.width && pixelSet(bitmap, row, x))
                continue;
            if (x > start)
                path.addRect(QRectF(topLeft.x() + start, topLeft.y() + y, x - start, 1));
            start = x + 1;
        }
    }
}

// A glyph that draws nothing. FreeType reads a glyph cut off at the end of a file as one.
bool isBlank(FT_GlyphSlot glyph)
{
    if (glyph->format == FT_GLYPH_FORMAT_OUTLINE)
        return glyph->outline.n_points == 0;
    return glyph->bitmap.rows == 0 || glyph->bitmap.width == 0;
}

int strikePixels(const FT_Bitmap_Size &strike)
{
    return int((strike.y_ppem + 32) >> 6);
}

// Makes the strike of that pixel size the face's size; false when it has none.
bool selectStrike(FT_Face face, qreal pixelSize)
{
    for (int strike = 0; strike < face->num_fixed_sizes; ++strike) {
        if (strikePixels(face->available_sizes[strike]) == qRound(pixelSize))
            return FT_Select_Size(face, strike) == 0;
    }
    return false;
}

// The glyphs of the strike selected, side by side by their advances.
GlyphDrawing pixelText(FT_Face face, const QString &text)
{
    QPainterPath path;
    qreal x = 0;
    for (char32_t c : text.toUcs4()) {
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, c), loadFlags(face)) != 0)
            continue;
        addPixels(path, face->glyph->bitmap, QPointF(x + face->glyph->bitmap_left, -face->glyph->bitmap_top));
        x += face->glyph->advance.x / 64.0;
    }
    GlyphDrawing drawing;
    drawing.fill(path, Qt::black);
    drawing.advance = x;
    return drawing;
}

// The face's units per em and its ascender and descender in them, as HarfBuzz reads them. FreeType
// gives none for a face of bitmaps alone; its head and hhea tables have them.
struct DesignMetrics {
    int unitsPerEm = 0;
    int ascender = 0;
    int descender = 0;
};

DesignMetrics designMetrics(FT_Face face)
{
    if (FT_IS_SCALABLE(face))
        return {face->units_per_EM, face->ascender, face->descender};
    const auto *hhea = static_cast<const TT_HoriHeader *>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    return hhea ? DesignMetrics{FreeTypeGlyphs::unitsPerEm(face), hhea->Ascender, hhea->Descender} : DesignMetrics{};
}

// Outlines are drawn at any size, and so are colour bitmaps, scaled, where HarfBuzz places the
// glyphs in the units per em the face states: it takes from 16 to 16,384 of them.
bool drawsAtAnySize(FT_Face face)
{
    const int unitsPerEm = designMetrics(face).unitsPerEm;
    return (FT_IS_SCALABLE(face) || FreeTypeGlyphs::hasColourStrikes(face)) && unitsPerEm >= 16 && unitsPerEm <= 16384;
}

// Outlines are read at kOutlinePixels, where the face has them. The size was set before, and is
// set again after a colour bitmap's strike has been selected.
void setOutlineSize(FT_Face face)
{
    if (FT_IS_SCALABLE(face))
        FT_Set_Pixel_Sizes(face, 0, kOutlinePixels);
}

// Adds the glyph's outline, its origin at origin; false where it cannot be read or is blank.
bool drawOutline(FT_Face face, FT_UInt glyph, QPointF origin, qreal pixelSize, const QColor &colour,
                 GlyphDrawing &drawing)
{
    if (!FT_IS_SCALABLE(face) || FT_Load_Glyph(face, glyph, loadFlags(face)) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || isBlank(face->glyph))
        return false;
    const FT_Outline_Funcs walk{
        &OutlineSink::moveTo, &OutlineSink::lineTo, &OutlineSink::conicTo, &OutlineSink::cubicTo, 0, 0};
    QPainterPath path;
    OutlineSink sink{&path, origin, pixelSize / kOutlinePixels};
    if (FT_Outline_Decompose(&face->glyph->outline, &walk, &sink) != 0)
        return false;
    path.closeSubpath();
    drawing.fill(path, colour);
    return true;
}

QColor paletteColour(const FT_Color &colour)
{
    return QColor(colour.red, colour.green, colour.blue, colour.alpha);
}

// Adds the layers of a colour glyph of the COLR table's first version, each its own glyph's outline
// filled with its colour from the first CPAL palette, or with the text's where it says so; false
// where the glyph has none that draws.
bool drawColourLayers(FT_Face face, FT_UInt glyph, QPointF origin, qreal pixelSize, GlyphDrawing &drawing)
{
    FT_Palette_Data palette;
    FT_Color *colours = nullptr;
    if (!FT_HAS_COLOR(face) || !FT_IS_SCALABLE(face) || FT_Palette_Data_Get(face, &palette) != 0 ||
        FT_Palette_Select(face, 0, &colours) != 0)
        return false;
    FT_LayerIterator layers{};
    FT_UInt layerGlyph = 0;
    FT_UInt colourIndex = 0;
    bool drew = false;
    for (int layer = 0;
         layer < kMostLayers && FT_Get_Color_Glyph_Layer(face, glyph, &layerGlyph, &colourIndex, &layers); ++layer) {
        const QColor colour =
            colourIndex < palette.num_palette_entries ? paletteColour(colours[colourIndex]) : QColor(Qt::black);
        drew = drawOutline(face, layerGlyph, origin, pixelSize, colour, drawing) || drew;
    }
    return drew;
}

// The largest strike, whose pixels scale down best.
int largestStrike(FT_Face face)
{
    int largest = 0;
    for (int strike = 1; strike < face->num_fixed_sizes; ++strike) {
        if (face->available_sizes[strike].y_ppem > face->available_sizes[largest].y_ppem)
            largest = strike;
    }
    return largest;
}

// Adds a colour bitmap glyph (CBDT, sbix) from the largest strike, scaled to pixelSize; false where
// the glyph has no colour bitmap.
bool drawColourBitmap(FT_Face face, FT_UInt glyph, QPointF origin, qreal pixelSize, GlyphDrawing &drawing)
{
    if (!FreeTypeGlyphs::hasColourStrikes(face))
        return false;
    const int strike = largestStrike(face);
    const qreal strikePixels = face->available_sizes[strike].y_ppem / 64.0;
    QImage pixels;
    QPointF topLeft;
    if (strikePixels > 0 && FT_Select_Size(face, strike) == 0 && FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) == 0 &&
        face->glyph->format == FT_GLYPH_FORMAT_BITMAP) {
        pixels = FreeTypeGlyphs::colourPixels(face->glyph->bitmap);
        topLeft = QPointF(face->glyph->bitmap_left, -face->glyph->bitmap_top);
    }
    setOutlineSize(face);
    if (pixels.isNull())
        return false;
    const qreal scale = pixelSize / strikePixels;
    drawing.images.append({QRectF(origin + topLeft * scale, QSizeF(pixels.size()) * scale), pixels});
    return true;
}

// Adds what the glyph draws, its origin at origin; false where it draws nothing or cannot be read.
bool drawGlyph(FT_Face face, FT_UInt glyph, QPointF origin, qreal pixelSize, GlyphDrawing &drawing)
{
    return drawColourLayers(face, glyph, origin, pixelSize, drawing) ||
           drawColourBitmap(face, glyph, origin, pixelSize, drawing) ||
           drawOutline(face, glyph, origin, pixelSize, Qt::black, drawing);
}

// Licenses can run to pages; the sheet shows their first paragraph.
QString firstParagraph(const QString &text)
{
    constexpr qsizetype kMostCharacters = 300;
    QString paragraph = text.section(QStringLiteral("\n\n"), 0, 0).simplified();
    if (paragraph.size() > kMostCharacters)
        paragraph = paragraph.left(kMostCharacters - 1) + u'\u2026';
    return paragraph;
}

} // namespace

// The file is opened once, as if an attacker had put it there: opening it does not wait on a pipe,
// only a regular file is read, and every face reads the one copy of its bytes, which the process
// holds once however many faces it opens.
std::unique_ptr<FontFaces> FontFaces::open(const QString &path, QString *error)
{
    std::unique_ptr<FontFaces> faces(new FontFaces);
    faces->m_path = path;
    if (!faces->read(error))
        return nullptr;
    if (FT_Init_FreeType(&faces->m_library) != 0) {
        *error = tr("The font library could not be started.");
        return nullptr;
    }
    FT_Face first = nullptr;
    const FT_Error opened = faces->openFace(-1, &first);
    // Read from memory, a file that no driver takes can fail as a read past its end.
    if (opened != 0 && !hasFontSignature(faces->m_bytes)) {
        *error = tr("“%1” is not a font file.").arg(path);
        return nullptr;
    }
    if (opened != 0) {
        *error = tr("“%1” is a damaged font file (error %2).").arg(path).arg(opened);
        return nullptr;
    }
    const long count = first->num_faces;
    FT_Done_Face(first);
    if (count < 1) {
        *error = tr("“%1” is a damaged font file (it holds no face).").arg(path);
        return nullptr;
    }
    for (long index = 0; index < count; ++index) {
        if (faces->m_faces.size() == kMostFaces) {
            faces->m_leftOut += count - index;
            break;
        }
        if (!faces->addFace(index, error))
            return nullptr;
    }
    return faces;
}

// A face, then each of its named instances, while there are fewer than kMostFaces.
bool FontFaces::addFace(long index, QString *error)
{
    for (long instance = 0;; ++instance) {
        FT_Face face = nullptr;
        FT_Error failure = openFace((instance << 16) | index, &face);
        if (failure == 0 && FT_IS_SCALABLE(face))
            failure = FT_Set_Pixel_Sizes(face, 0, kOutlinePixels);
        if (failure != 0) {
            if (face)
                FT_Done_Face(face);
            *error = tr("“%1” is a damaged font file (error %2 in face %3).").arg(m_path).arg(failure).arg(index + 1);
            return false;
        }
        const long instances = face->style_flags >> 16;
        if (instance > 0 && isDefaultInstance(m_library, face))
            FT_Done_Face(face);
        else
            appendFace(face, instance == 0);
        if (instance >= instances)
            return true;
        if (m_faces.size() == kMostFaces) {
            // The face itself shows the default instance, which FreeType lists last where the
            // font does not name it.
            m_leftOut += instances - instance - (isDefaultInstanceAt(index, instances) ? 1 : 0);
            return true;
        }
    }
}

// The bytes are read once and held: a file cut short or rewritten while the viewer shows it would
// kill a mapping's reader with SIGBUS, or change the bytes under the faces' parsed tables.
bool FontFaces::read(QString *error)
{
    RegularFile file(m_path, RegularFile::Links::Follow);
    if (!file.isOpen() && file.openError() != 0) {
        *error = file.isMissing() ? tr("The file “%1” does not exist.").arg(m_path)
                                  : tr("The file “%1” cannot be read.").arg(m_path);
        return false;
    }
    if (!file.isOpen()) {
        *error = tr("“%1” is not a file.").arg(m_path);
        return false;
    }
    std::optional<QByteArray> bytes = file.readAll(kMaxFontFileBytes);
    if (!bytes) {
        *error = file.size() > kMaxFontFileBytes ? tr("“%1” is too large for a font file.").arg(m_path)
                                                 : tr("The file “%1” cannot be read.").arg(m_path);
        return false;
    }
    if (bytes->isEmpty()) {
        *error = tr("“%1” is not a font file.").arg(m_path);
        return false;
    }
    m_bytes = std::move(*bytes);
    return true;
}

int FontFaces::openFace(long faceIndex, FT_FaceRec_ **face) const
{
    return FT_New_Memory_Face(m_library, reinterpret_cast<const FT_Byte *>(m_bytes.data()), FT_Long(m_bytes.size()),
                              faceIndex, face);
}

bool FontFaces::isDefaultInstanceAt(long index, long instance) const
{
    FT_Face face = nullptr;
    if (openFace((instance << 16) | index, &face) != 0)
        return false;
    const bool isDefault = isDefaultInstance(m_library, face);
    FT_Done_Face(face);
    return isDefault;
}

// A face's full name is its name table's; a named instance's is its family and style name. A face
// whose names cannot be read goes by its file's name.
void FontFaces::appendFace(FT_FaceRec_ *face, bool fromNameTable)
{
    const QString family = QString::fromUtf8(face->family_name);
    const QString style = QString::fromUtf8(face->style_name);
    Face described{face,
                   fromNameTable ? sfntName(face, FullName) : QString(),
                   sfntName(face, Version),
                   sfntName(face, Copyright),
                   sfntName(face, Designer),
                   firstParagraph(sfntName(face, License))};
    if (described.fullName.isEmpty() && !family.isEmpty())
        described.fullName = style.isEmpty() ? family : family + u' ' + style;
    if (described.fullName.isEmpty()) {
        described.fullName = QFileInfo(m_path).fileName();
        described.named = false;
    }
    m_faces.append(described);
    m_shapers.push_back(::drawsAtAnySize(face) ? std::make_unique<TextShaper>(face) : nullptr);
}

FontFaces::FontFaces() = default;

// The shapers read the faces, which go after them.
FontFaces::~FontFaces()
{
    m_shapers.clear();
    for (const Face &face : m_faces)
        FT_Done_Face(face.ft);
    if (m_library)
        FT_Done_FreeType(m_library);
}

int FontFaces::find(const QString &fullName) const
{
    for (int face = 0; face < m_faces.size(); ++face) {
        if (m_faces.at(face).fullName == fullName)
            return face;
    }
    return -1;
}

bool FontFaces::drawsAtAnySize(int face) const
{
    return m_shapers.at(size_t(face)) != nullptr;
}

QList<int> FontFaces::strikes(int face) const
{
    const FT_Face ft = m_faces.at(face).ft;
    QList<int> sizes;
    for (int strike = 0; strike < ft->num_fixed_sizes; ++strike)
        sizes.append(strikePixels(ft->available_sizes[strike]));
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

bool FontFaces::readsGlyphs(int face, const QString &text) const
{
    const FT_Face ft = m_faces.at(face).ft;
    const bool scaled = drawsAtAnySize(face);
    if (!scaled && (ft->num_fixed_sizes == 0 || FT_Select_Size(ft, 0) != 0))
        return false;
    for (char32_t c : text.toUcs4()) {
        const FT_UInt glyph = FT_Get_Char_Index(ft, c);
        if (glyph == 0 || QChar::isSpace(c))
            continue;
        GlyphDrawing drawn;
        if (scaled ? !drawGlyph(ft, glyph, {}, kOutlinePixels, drawn)
                   : FT_Load_Glyph(ft, glyph, loadFlags(ft)) != 0 || isBlank(ft->glyph))
            return false;
    }
    return true;
}

QString FontFaces::covered(int face, const QString &text) const
{
    QList<char32_t> found;
    for (char32_t c : text.toUcs4()) {
        if (FT_Get_Char_Index(m_faces.at(face).ft, c) != 0)
            found.append(c);
    }
    return QString::fromUcs4(found.constData(), found.size());
}

QString FontFaces::scriptSample(int face, int count) const
{
    return ScriptSample::choose(FreeTypeGlyphs::mappedCharacters(m_faces.at(face).ft), count);
}

QStringList FontFaces::cjkLines(int face) const
{
    return ScriptSample::cjkLines(FreeTypeGlyphs::mappedCharacters(m_faces.at(face).ft));
}

qreal FontFaces::lineHeight(int face, qreal pixelSize, qreal *ascent) const
{
    const FT_Face ft = m_faces.at(face).ft;
    if (!drawsAtAnySize(face) && selectStrike(ft, pixelSize)) {
        *ascent = ft->size->metrics.ascender / 64.0;
        return qMax<qreal>((ft->size->metrics.ascender - ft->size->metrics.descender) / 64.0, pixelSize);
    }
    const DesignMetrics design = designMetrics(ft);
    if (!drawsAtAnySize(face) || design.unitsPerEm == 0) {
        *ascent = pixelSize;
        return pixelSize * 1.25;
    }
    const qreal scale = pixelSize / design.unitsPerEm;
    *ascent = design.ascender * scale;
    return qMax<qreal>((design.ascender - design.descender) * scale, pixelSize);
}

GlyphDrawing FontFaces::textDrawing(int face, const QString &text, qreal pixelSize) const
{
    const FT_Face ft = m_faces.at(face).ft;
    if (!drawsAtAnySize(face))
        return selectStrike(ft, pixelSize) ? pixelText(ft, text) : GlyphDrawing();
    // Shaped in design units, y growing upwards.
    const qreal scale = pixelSize / designMetrics(ft).unitsPerEm;
    const ShapedLine line = m_shapers.at(size_t(face))->shape(text);
    GlyphDrawing drawing;
    for (const PlacedGlyph &placed : line.glyphs)
        drawGlyph(ft, placed.glyph, QPointF(placed.x, -placed.y) * scale, pixelSize, drawing);
    drawing.advance = line.width * scale;
    drawing.rightToLeft = line.rightToLeft;
    return drawing;
}
