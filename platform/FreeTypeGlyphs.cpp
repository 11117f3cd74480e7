// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FreeTypeGlyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

namespace FreeTypeGlyphs {

// Answers questions about an open FreeType face or a loaded glyph bitmap without keeping any
// state: the functions read what the caller passes in, free none of it, and return plain values or
// copies.
int unitsPerEm(FT_Face face)
{
    if (face->units_per_EM > 0)
        return face->units_per_EM;
    const auto *head = static_cast<const TT_Header *>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
    return head ? head->Units_Per_EM : 0;
}

bool hasColourStrikes(FT_Face face)
{
    return FT_HAS_COLOR(face) && face->num_fixed_sizes > 0;
}

QList<char32_t> mappedCharacters(FT_Face face)
{
    QList<char32_t> characters;
    FT_UInt glyph = 0;
    // A glyph index of 0 ends the walk; the character code cannot, as 0 may itself be mapped.
    for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0; c = FT_Get_Next_Char(face, c, &glyph))
        characters.append(char32_t(c));
    return characters;
}

QImage colourPixels(const FT_Bitmap &bitmap)
{
    // Rows stored bottom up have a negative pitch, so they fail the pitch test as well.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.pitch < int(bitmap.width) * 4 || bitmap.width == 0 ||
        bitmap.rows == 0)
        return {};
    QImage pixels(int(bitmap.width), int(bitmap.rows), QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull())
        return pixels;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        const unsigned char *row = bitmap.buffer + qptrdiff(y) * bitmap.pitch;
        auto *target = reinterpret_cast<QRgb *>(pixels.scanLine(int(y)));
        // Bytes 10, 20, 30, 255 become qRgba(30, 20, 10, 255), unscaled because both sides are
        // premultiplied.
        for (unsigned x = 0; x < bitmap.width; ++x)
            target[x] = qRgba(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]);
    }
    return pixels;
}

} // namespace FreeTypeGlyphs
