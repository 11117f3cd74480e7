// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>

typedef struct FT_FaceRec_ *FT_Face;
struct FT_Bitmap_;

// What the list's drawing and fontview's read alike of a FreeType face.
namespace FreeTypeGlyphs {

// The face's design units to the em: FreeType gives them for faces of outlines alone, the head
// table for every sfnt face; 0 where neither has them.
int unitsPerEm(FT_Face face);
// Whether the face's glyphs are colour bitmaps in strikes of fixed sizes (CBDT, sbix), as an emoji
// font's are.
bool hasColourStrikes(FT_Face face);
// The characters of the face's character map, in ascending order.
QList<char32_t> mappedCharacters(FT_Face face);
// The pixels of a colour glyph's bitmap, FreeType's premultiplied blue, green, red and alpha
// bytes, as an image; a null image for a bitmap of another kind or of no pixels.
QImage colourPixels(const FT_Bitmap_ &bitmap);

} // namespace FreeTypeGlyphs
