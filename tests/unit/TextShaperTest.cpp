// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TextShaper.h"

#include "tests/support/HarfBuzzShape.h"

#include <QFile>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>
#include <memory>
#include <numeric>

void PrintTo(const PlacedGlyph &glyph, std::ostream *out)
{
    *out << "glyph " << glyph.glyph << " at " << glyph.x << ',' << glyph.y << " +" << glyph.advance << " of "
         << glyph.cluster;
}

namespace {

const QString kDejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// A full-size font of Debian's with kerning, ligatures, Arabic forms and marks.
class TextShaperTest : public testing::Test
{
protected:
    TextShaperTest()
    {
        FT_Init_FreeType(&library);
        FT_New_Face(library, QFile::encodeName(kDejaVuSans).constData(), 0, &face);
        shaper = std::make_unique<TextShaper>(face);
    }
    ~TextShaperTest() override
    {
        shaper.reset();
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }

    QList<qsizetype> clusters(const QString &text) const
    {
        QList<qsizetype> clusters;
        for (const PlacedGlyph &glyph : shaper->shape(text).glyphs)
            clusters.append(glyph.cluster);
        return clusters;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unique_ptr<TextShaper> shaper;
};

// Text of one script and direction shapes to HarfBuzz's own glyphs and positions.
TEST_F(TextShaperTest, ShapesAsHarfBuzzDoes)
{
    for (const QString &text : {QStringLiteral("AVATAR Wa To"),       // kerned pairs
                                QStringLiteral("office"),             // a ligature of three letters
                                QStringLiteral("q\u0301 x\u0323"),    // marks placed on their letters
                                QStringLiteral("\u0628\u062A\u0628"), // Arabic letters joined
                                QStringLiteral("\u05E9\u05DC\u05D5\u05DD")}) {
        SCOPED_TRACE(text.toStdString());
        const QList<PlacedGlyph> expected = harfBuzzShape(kDejaVuSans, text);
        ASSERT_FALSE(expected.isEmpty()) << "hb-shape gave nothing";
        const ShapedLine line = shaper->shape(text);
        EXPECT_EQ(line.glyphs, expected);
        const double width = std::accumulate(expected.cbegin(), expected.cend(), 0.0,
                                             [](double sum, const PlacedGlyph &glyph) { return sum + glyph.advance; });
        EXPECT_EQ(line.width, width);
    }
}

// Right-to-left text reads from the right, in a line of either direction, with the other
// direction's words in their own order; the paragraph's direction is its first strong letter's.
TEST_F(TextShaperTest, LaysOutRunsInTheBidirectionalOrder)
{
    const struct {
        QString text;
        QList<qsizetype> clusters; // from the left
        bool rightToLeft;
    } cases[] = {
        {QStringLiteral("abc \u05D0\u05D1\u05D2"), {0, 1, 2, 3, 6, 5, 4}, false},
        {QStringLiteral("\u05D0\u05D1\u05D2 abc"), {4, 5, 6, 3, 2, 1, 0}, true},
        {QStringLiteral("\u05D0\u05D1 12"), {3, 4, 2, 1, 0}, true}, // digits run left to right
        {QStringLiteral("(\u05D0)"), {2, 1, 0}, true},              // brackets mirrored with their text
        {QStringLiteral("12 ab"), {0, 1, 2, 3, 4}, false},
        {QString(), {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(clusters(c.text), c.clusters);
        EXPECT_EQ(shaper->shape(c.text).rightToLeft, c.rightToLeft);
    }
}

TEST(TextShaper, GivesEachCodeUnitItsLevelAndOrdersRunsByThem)
{
    EXPECT_EQ(TextShaper::levels(QStringLiteral("a\U0001F600\u05D0")), QList<int>({0, 0, 0, 1}));
    EXPECT_EQ(TextShaper::levels(QStringLiteral("\u05D0 a1")), QList<int>({1, 1, 2, 2}));
    EXPECT_EQ(TextShaper::visualOrder({0, 1, 1, 0}), QList<qsizetype>({0, 2, 1, 3}));
    EXPECT_EQ(TextShaper::visualOrder({1, 2, 1}), QList<qsizetype>({2, 1, 0}));
    EXPECT_EQ(TextShaper::visualOrder({1, 2, 2, 1}), QList<qsizetype>({3, 1, 2, 0}));
    EXPECT_TRUE(TextShaper::visualOrder({}).isEmpty());
}

} // namespace
