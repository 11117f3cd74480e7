// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FreeTypeFontFiles.h"

#include "tests/support/TestEnvironment.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Holds measuring and drawing to each other on small fixture fonts. A FontFile goes to measure,
// which gives advances and heights in design units and, where a face lacks characters, the runs it
// has and has not; draw takes the same file and text with a size and a room in pixels and gives
// one coverage value per pixel. The files object is const and each draw call names its file, size
// and text afresh, so the calls need no order. Unusable input is expected to give an empty
// optional from both.
constexpr FontFiles::Overflow kEllipsis = FontFiles::Overflow::Ellipsis;

// Only builds a path and does not look for the file, so a name with nothing behind it still makes
// a FontFile and the failure shows in measure or draw. The index picks a face within a collection.
FontFile fixture(const char *name, int index = 0)
{
    return {TestEnvironment::fixtureFontsFolder() + u'/' + QLatin1String(name), index};
}

// How many pixels of the image have any ink.
qsizetype inked(const TextImage &image)
{
    // Comparing with zero counts strong coverage too where char is signed and such values come out
    // negative.
    return std::count_if(image.coverage.cbegin(), image.coverage.cend(), [](char c) { return c != 0; });
}

TEST(FreeTypeFontFiles, MeasuresAndDrawsTheFacesOfScalableSfntFiles)
{
    const FreeTypeFontFiles files;
    const struct {
        FontFile file;
        QString text;
    } cases[] = {
        {fixture("TprSans-Regular.ttf"), "Tpr Sans"},
        {fixture("TprCollection.ttc", 1), "Tpr Collection Two"},
        {fixture("TprSymbol.ttf"), "Tpr Symbol"}, // its characters stand at U+F020 and up
        {fixture("TprVariable.ttf"), "Tpr Variable"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.path.toStdString());
        // The face must be recognised before its metrics can be used: the optional is dereferenced
        // below, so a failure has to end the test here.
        const std::optional<DesignMetrics> measured = files.measure(c.file, c.text);
        ASSERT_TRUE(measured);
        EXPECT_GT(measured->heightAt(14), 10);
        const std::optional<TextImage> image = files.draw(c.file, 14, c.text, measured->heightAt(14), 1000, kEllipsis);
        ASSERT_TRUE(image);
        // The image is a whole number of pixels wide while the advance is scaled from design
        // units, hence the tolerance of one pixel.
        EXPECT_NEAR(image->width, measured->advanceAt(14), 1);
        EXPECT_EQ(image->coverage.size(), qsizetype(image->width) * image->height);
        // More ink than one full row of pixels, so a mere line across the image would not pass for
        // text.
        EXPECT_GT(inked(*image), image->width);
        // U+FFFE is a noncharacter, so every position falls back to the missing glyph. Drawing as
        // many of them as the text has characters shows that the first image was not made of such
        // boxes.
        const QString unmapped(c.text.size(), QChar(0xFFFE));
        EXPECT_TRUE(files.draw(c.file, 14, unmapped, measured->heightAt(14), 1000, kEllipsis)->coverage !=
                    image->coverage)
            << "the glyphs, not the missing glyph's boxes";
    }
}

TEST(FreeTypeFontFiles, AdvancesAddUpAndScaleWithTheSize)
{
    const FreeTypeFontFiles files;
    const FontFile sans = fixture("TprSans-Regular.ttf");
    const DesignMetrics one = *files.measure(sans, "n");
    // Compared exactly, since design units are not yet rounded to pixels: four letters take four
    // times the advance of one.
    EXPECT_EQ(files.measure(sans, "nnnn")->advance, 4 * one.advance);
    EXPECT_EQ(files.measure(sans, "")->advance, 0);
    // Rounding at size 14 is multiplied by ten along with the advance, so the two may lie up to 10
    // apart.
    EXPECT_NEAR(one.advanceAt(140), 10 * one.advanceAt(14), 10);
}

TEST(FreeTypeFontFiles, CutsTextWiderThanTheRoomShortWithAnEllipsisOrWithoutOne)
{
    const FreeTypeFontFiles files;
    const FontFile sans = fixture("TprSans-Regular.ttf");
    const QString endless(10000, u'W');
    for (const FontFiles::Overflow overflow : {kEllipsis, FontFiles::Overflow::Cut}) {
        const bool ellipsis = overflow == kEllipsis;
        SCOPED_TRACE(ellipsis ? "with an ellipsis" : "without one");
        const std::optional<TextImage> image = files.draw(sans, 14, endless, 17, 120, overflow);
        ASSERT_TRUE(image);
        EXPECT_LE(image->width, 120);
        // The room has to be used as well as respected: stopping at 100 pixels or fewer out of 120
        // would drop letters that still fit.
        EXPECT_GT(image->width, 100);
        // The ellipsis at the end: its dots sit on the baseline, where each W reaches up to the top.
        const auto upperInk = [&](int from, int to) {
            qsizetype ink = 0;
            // Rows are stored top first without padding, so a pixel is at row * width + column.
            // With a height of 17 this looks at rows 0 to 7.
            for (int row = 0; row < image->height / 2; ++row)
                for (int column = from; column < to; ++column)
                    ink += image->coverage[row * image->width + column] != 0;
            return ink;
        };
        // Shows that a W does leave ink in the upper half, without which finding none at the end
        // would prove nothing.
        EXPECT_GT(upperInk(0, 6), 0);
        // Works both ways: the last six columns must be empty above with an ellipsis, and must
        // hold part of a W without one.
        EXPECT_EQ(upperInk(image->width - 6, image->width) == 0, ellipsis);
    }
}

// Faces that lack some or all of a text's characters: the runs say which the face draws, and a face
// without any of the text's letters adds a sample of its own script.
TEST(FreeTypeFontFiles, TellsTheRunsOfCharactersAFaceHasAndHasNot)
{
    const FreeTypeFontFiles files;
    // An empty list of runs stands for a face that has the whole text. In "TPR Half lower" the
    // face lacks "TPR H", 5 long, and has "alf lower", 9 long. Where a sample is added the runs
    // cover it too: "Tpr Greek Only" is 14 long, yet its runs come to 15 + 10 = 25.
    const struct {
        FontFile file;
        QString text;
        QList<std::pair<int, bool>> runs; // length, in the face
        bool sample;
    } cases[] = {
        {fixture("TprSans-Regular.ttf"), "Tpr Sans", {}, false},
        {fixture("TprSymbol.ttf"), "Tpr Symbol", {}, false},
        {fixture("TprHalfLower.ttf"), "TPR Half lower", {{5, false}, {9, true}}, false},
        {fixture("TprGreekOnly.ttf"), "Tpr Greek Only", {{15, false}, {10, true}}, true},
        {fixture("TprGreekOnly.ttf"), "1 2", {{3, false}}, false}, // no letters to miss
        // A space goes with the run before it, where the face has one.
        {fixture("TprGreekOnly.ttf"), "αx β", {{1, true}, {2, false}, {1, true}}, false},
        {fixture("TprGreekOnly.ttf"), "α x", {{2, true}, {1, false}}, false},
        // Lengths in code units: a character beyond the Basic Multilingual Plane takes two, a lone
        // surrogate one.
        {fixture("TprGreekOnly.ttf"), "α\U0001D400β", {{1, true}, {2, false}, {1, true}}, false},
        {fixture("TprGreekOnly.ttf"),
         QStringLiteral("α") + QChar(0xD800) + QStringLiteral("β"),
         {{1, true}, {1, false}, {1, true}},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<DesignMetrics> measured = files.measure(c.file, c.text);
        ASSERT_TRUE(measured);
        QList<std::pair<int, bool>> runs;
        qint64 advance = 0;
        for (const TextRun &run : measured->runs) {
            runs.append({run.length, run.inFace});
            // Characters the face lacks must add no width, and those it has must add some.
            EXPECT_EQ(run.advance > 0, run.inFace);
            advance += run.advance;
        }
        EXPECT_EQ(runs, c.runs);
        // Without runs there is nothing to add up, so the total is compared with itself; otherwise
        // the runs must account for the whole advance.
        EXPECT_EQ(measured->runs.isEmpty() ? measured->advance : advance, measured->advance);
        EXPECT_EQ(measured->sample.isEmpty(), !c.sample);
        // This also keeps spaces out of the sample, as a space belongs to no single script.
        for (const QChar letter : measured->sample)
            EXPECT_EQ(letter.script(), QChar::Script_Greek);
    }
}

TEST(FreeTypeFontFiles, FilesWithoutAUsableScalableFaceGiveNothing)
{
    const FreeTypeFontFiles files;
    // One file each for a bitmap-only format, broken contents and a path with no file, then a
    // collection asked for a face it does not have.
    for (const FontFile &file :
         {fixture("TprBitmap.bdf"), fixture("Damaged.ttf"), fixture("Missing.ttf"), fixture("TprCollection.ttc", 7)}) {
        EXPECT_FALSE(files.measure(file, "a")) << file.path.toStdString();
        // draw has to refuse by itself, without relying on a measure call that succeeded before.
        EXPECT_FALSE(files.draw(file, 14, "a", 17, 100, kEllipsis)) << file.path.toStdString();
    }
    EXPECT_FALSE(files.draw(fixture("TprSans-Regular.ttf"), 14, "a", 0, 100, kEllipsis)) << "no room";
}

} // namespace
