// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

typedef struct FT_FaceRec_ *FT_Face;
typedef struct hb_font_t hb_font_t;

// A glyph of a shaped line, in the face's design units: its origin, offset included, from the
// line's start on the baseline (y grows upwards, as in the font), and the advance it moves on by.
struct PlacedGlyph {
    unsigned glyph = 0;
    double x = 0;
    double y = 0;
    double advance = 0;
    qsizetype cluster = 0; // the UTF-16 index of the first character of the text that it draws
    bool operator==(const PlacedGlyph &) const = default;
};

// A line of text as a face draws it: its glyphs in visual order, left to right.
struct ShapedLine {
    QList<PlacedGlyph> glyphs;
    double width = 0;         // the glyphs' advances together
    bool rightToLeft = false; // the paragraph's direction, which the text's first strong letter sets
};

// Shapes text as every other program draws it in the face: in the bidirectional algorithm's order,
// each run of one direction and script shaped by HarfBuzz with the font's default features
// (kerning, ligatures, contextual forms, mark positioning, the Indic scripts' reordering), at the
// face's variation coordinates. A shaper serves one thread, and the face must outlive it.
class TextShaper
{
public:
    explicit TextShaper(FT_Face face);
    ~TextShaper();
    TextShaper(const TextShaper &) = delete;
    TextShaper &operator=(const TextShaper &) = delete;

    ShapedLine shape(const QString &text) const;

    // The bidirectional algorithm's embedding level of each of text's UTF-16 code units, with the
    // paragraph's direction taken from its first strong letter: odd levels run right to left.
    static QList<int> levels(const QString &text);
    // The order in which runs of those levels are drawn from left to right, as their indices.
    static QList<qsizetype> visualOrder(const QList<int> &runLevels);

private:
    hb_font_t *m_font;
};
