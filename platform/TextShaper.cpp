// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TextShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MULTIPLE_MASTERS_H

#include <algorithm>
#include <fribidi.h>
#include <hb-ft.h>
#include <hb.h>
#include <memory>
#include <numeric>

namespace {

// The text's characters, each with where it starts in the UTF-16 text; a lone surrogate reads as
// U+FFFD.
struct Characters {
    QList<FriBidiChar> codes;
    QList<qsizetype> starts;

    explicit Characters(const QString &text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            starts.append(i);
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                codes.append(QChar::surrogateToUcs4(c, text[i + 1]));
                ++i;
            } else {
                codes.append(c.isSurrogate() ? 0xFFFD : c.unicode());
            }
        }
    }
    qsizetype size() const { return codes.size(); }
};

// A stretch of characters of one embedding level and one script.
struct Run {
    qsizetype first = 0; // in characters
    qsizetype count = 0;
    FriBidiLevel level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
};

// Each character's script; punctuation, digits and marks, which every script shares, take the
// script of the letters they stand among, as the ones before them or else after them.
QList<hb_script_t> scripts(const Characters &characters)
{
    hb_unicode_funcs_t *unicode = hb_unicode_funcs_get_default();
    QList<hb_script_t> scripts;
    hb_script_t last = HB_SCRIPT_INVALID;
    for (const FriBidiChar c : characters.codes) {
        const hb_script_t script = hb_unicode_script(unicode, c);
        if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN)
            last = script;
        scripts.append(last);
    }
    hb_script_t next = HB_SCRIPT_COMMON;
    for (qsizetype i = scripts.size() - 1; i >= 0; --i) {
        if (scripts[i] == HB_SCRIPT_INVALID)
            scripts[i] = next;
        next = scripts[i];
    }
    return scripts;
}

// The bidirectional algorithm's embedding levels of the characters, with the paragraph's direction
// taken from its first strong letter.
QList<FriBidiLevel> characterLevels(const Characters &characters, bool &rightToLeft)
{
    const auto length = FriBidiStrIndex(characters.size());
    QList<FriBidiCharType> types(length);
    QList<FriBidiBracketType> brackets(length);
    QList<FriBidiLevel> levels(length, 0);
    fribidi_get_bidi_types(characters.codes.constData(), length, types.data());
    fribidi_get_bracket_types(characters.codes.constData(), length, types.constData(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.constData(), brackets.constData(), length, &direction,
                                            levels.data()) == 0)
        levels.fill(0);
    rightToLeft = FRIBIDI_IS_RTL(direction);
    return levels;
}

QList<Run> runs(const QList<FriBidiLevel> &levels, const QList<hb_script_t> &scripts)
{
    QList<Run> runs;
    for (qsizetype i = 0; i < levels.size(); ++i) {
        if (runs.isEmpty() || runs.last().level != levels[i] || runs.last().script != scripts[i])
            runs.append(Run{i, 0, levels[i], scripts[i]});
        ++runs.last().count;
    }
    return runs;
}

struct BufferDeleter {
    void operator()(hb_buffer_t *buffer) const { hb_buffer_destroy(buffer); }
};

// Shapes the run within the whole text, which gives the shaper the context on either side (an
// Arabic letter joins a neighbour drawn in another run), and appends its glyphs to the line.
void shapeRun(hb_font_t *font, const QString &text, const Characters &characters, const Run &run, ShapedLine &line)
{
    const std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    const qsizetype start = characters.starts[run.first];
    const qsizetype end =
        run.first + run.count < characters.size() ? characters.starts[run.first + run.count] : text.size();
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t *>(text.utf16()), int(text.size()),
                        unsigned(start), int(end - start));
    hb_buffer_set_direction(buffer.get(), run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), run.script);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    for (unsigned i = 0; i < count; ++i) {
        line.glyphs.append(PlacedGlyph{infos[i].codepoint, line.width + positions[i].x_offset,
                                       double(positions[i].y_offset), double(positions[i].x_advance),
                                       qsizetype(infos[i].cluster)});
        line.width += positions[i].x_advance;
    }
}

// A variable font's instance, as FreeType has it set, applies to the shaping too.
void applyVariations(FT_Face face, hb_font_t *font)
{
    if (!FT_HAS_MULTIPLE_MASTERS(face))
        return;
    FT_MM_Var *axes = nullptr;
    if (FT_Get_MM_Var(face, &axes) != 0)
        return;
    QList<FT_Fixed> blend(axes->num_axis);
    if (FT_Get_Var_Blend_Coordinates(face, axes->num_axis, blend.data()) == 0) {
        QList<int> normalized; // HarfBuzz takes them in 2.14, FreeType gives them in 16.16
        for (const FT_Fixed coordinate : blend)
            normalized.append(int(coordinate >> 2));
        hb_font_set_var_coords_normalized(font, normalized.constData(), unsigned(normalized.size()));
    }
    FT_Done_MM_Var(face->glyph->library, axes);
}

} // namespace

// HarfBuzz reads the face's tables through FreeType and measures with its own OpenType functions,
// unhinted and in design units, so that one shaping holds for every size.
TextShaper::TextShaper(FT_Face face)
{
    hb_face_t *tables = hb_ft_face_create_referenced(face);
    m_font = hb_font_create(tables);
    hb_face_destroy(tables);
    applyVariations(face, m_font);
}

TextShaper::~TextShaper()
{
    hb_font_destroy(m_font);
}

ShapedLine TextShaper::shape(const QString &text) const
{
    ShapedLine line;
    const Characters characters(text);
    const QList<Run> logical = runs(characterLevels(characters, line.rightToLeft), scripts(characters));
    QList<int> runLevels;
    for (const Run &run : logical)
        runLevels.append(run.level);
    for (const qsizetype run : visualOrder(runLevels))
        shapeRun(m_font, text, characters, logical[run], line);
    return line;
}

QList<int> TextShaper::levels(const QString &text)
{
    const Characters characters(text);
    bool rightToLeft = false;
    const QList<FriBidiLevel> levels = characterLevels(characters, rightToLeft);
    QList<int> units(text.size(), 0);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const qsizetype end = i + 1 < characters.size() ? characters.starts[i + 1] : text.size();
        std::fill(units.begin() + characters.starts[i], units.begin() + end, levels[i]);
    }
    return units;
}

// From the highest level down to the lowest odd one, every stretch of runs at that level or higher
// is reversed.
QList<qsizetype> TextShaper::visualOrder(const QList<int> &runLevels)
{
    QList<qsizetype> order(runLevels.size());
    std::iota(order.begin(), order.end(), 0);
    if (runLevels.isEmpty())
        return order;
    const auto [lowest, highest] = std::ranges::minmax(runLevels);
    const auto below = [&](int level) { return [&, level](qsizetype run) { return runLevels[run] < level; }; };
    for (int level = highest; level >= (lowest % 2 ? lowest : lowest + 1); --level) {
        for (auto start = order.begin(); start != order.end();) {
            start = std::find_if_not(start, order.end(), below(level));
            const auto end = std::find_if(start, order.end(), below(level));
            std::reverse(start, end);
            start = end;
        }
    }
    return order;
}
