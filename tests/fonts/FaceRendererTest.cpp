// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FaceRenderer.h"

#include "platform/FontconfigFaceSource.h"
#include "platform/FreeTypeFontFiles.h"
#include "tests/support/MissingGlyphs.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kPixelSize = 19;
constexpr int kRoom = 1000;

// Names drawn from the fixture fonts' files, as the list and QuickView draw them, with the fixtures'
// sans face standing in for the characters a face lacks.
class FaceRendererTest : public testing::Test
{
protected:
    FaceRendererTest() { standIn.setPixelSize(kPixelSize); }

    // The name of face drawn in black on white, as wide as it is.
    QImage drawn(const QString &face, int maxWidth = kRoom)
    {
        const QSize size = renderer.nameSize(face, kPixelSize, standIn);
        QImage image(qMin(size.width(), maxWidth), size.height(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        renderer.drawName(painter, QPoint(0, 0), face, kPixelSize, maxWidth, standIn);
        return image;
    }
    // text drawn by the face alone, as the list drew every name before faces had stand-ins: black on
    // white, with the face's missing-glyph signs.
    QImage drawnByTheFace(const QString &face, const QString &text, int height)
    {
        const std::optional<TextImage> coverage =
            fontFiles.draw(regular.value(face), kPixelSize, text, height, kRoom, FontFiles::Overflow::Ellipsis);
        QImage image(coverage->width, coverage->height, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int ink = 255 - uchar(coverage->coverage[y * image.width() + x]);
                image.setPixel(x, y, qRgb(ink, ink, ink));
            }
        return image;
    }
    DesignMetrics measures(const QString &face) { return *fontFiles.measure(regular.value(face), face); }

    const FontconfigFaceSource faces;
    const FreeTypeFontFiles fontFiles;
    const QHash<QString, FontFile> regular = faces.installedFaces().regularFonts;
    FaceRenderer renderer{regular, fontFiles, faces};
    QFont standIn{QStringLiteral("Tpr Sans")};
};

// How many pixels of two images of a size differ by more than a rounding's worth of grey.
int differingPixels(const QImage &one, const QImage &other)
{
    int differing = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            differing += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y))) > 2;
    return differing;
}

const QString kGreekOnly = QStringLiteral("Tpr Greek Only");
const QString kHalfLower = QStringLiteral("TPR Half lower");

TEST_F(FaceRendererTest, AFaceWithEveryLetterOfItsNameDrawsItAlone)
{
    for (const QString &face :
         {QStringLiteral("Tpr Sans"), QStringLiteral("Tpr Cyrillic Greek"), QStringLiteral("Tpr Symbol")}) {
        SCOPED_TRACE(face.toStdString());
        const DesignMetrics designed = measures(face);
        EXPECT_EQ(renderer.nameSize(face, kPixelSize, standIn),
                  QSize(designed.advanceAt(kPixelSize), designed.heightAt(kPixelSize)));
        const QImage image = drawn(face);
        // The measured width is the advance, the drawn one the glyphs' pixels: a pixel apart at most.
        const QImage alone = drawnByTheFace(face, face, image.height());
        ASSERT_NEAR(image.width(), alone.width(), 1);
        EXPECT_EQ(differingPixels(image, alone.copy(0, 0, image.width(), image.height())), 0);
        EXPECT_EQ(renderer.shownName(face), face);
    }
}

TEST_F(FaceRendererTest, NoNameShowsAMissingGlyphSign)
{
    const QFontMetrics standInMetrics(standIn);
    for (const QString &face : {kGreekOnly, kHalfLower}) {
        SCOPED_TRACE(face.toStdString());
        EXPECT_TRUE(showsMissingGlyph(drawnByTheFace(face, face, 30), Qt::white, kPixelSize))
            << "the face alone draws its missing-glyph sign";
        const QImage image = drawn(face);
        EXPECT_FALSE(showsMissingGlyph(image, Qt::white, kPixelSize));
        EXPECT_FALSE(showsMissingGlyph(drawn(face, image.width() / 2), Qt::white, kPixelSize)) << "cut short";

        // The line holds the face's text and the stand-in's.
        const DesignMetrics designed = measures(face);
        EXPECT_GE(image.height(), qMax(designed.heightAt(kPixelSize), standInMetrics.height()));
        EXPECT_LE(image.height(), designed.heightAt(kPixelSize) + standInMetrics.height());
    }
}

// A face without any of its name's letters shows its name in the stand-in and then a sample of its
// own script drawn from its file; a face with some of them draws those itself and the others in the
// stand-in.
TEST_F(FaceRendererTest, NamesAreMeasuredAsTheyAreDrawn)
{
    const QFontMetrics standInMetrics(standIn);
    const DesignMetrics greek = measures(kGreekOnly);
    ASSERT_EQ(greek.sample.size(), 10);
    EXPECT_EQ(renderer.shownName(kGreekOnly), kGreekOnly + u' ' + greek.sample);
    // The spaces between the stand-in's words go with them.
    EXPECT_NEAR(renderer.nameSize(kGreekOnly, kPixelSize, standIn).width(),
                standInMetrics.horizontalAdvance(kGreekOnly + u' ') + greek.advanceAt(kPixelSize), 2);

    const DesignMetrics half = measures(kHalfLower);
    EXPECT_TRUE(half.sample.isEmpty());
    EXPECT_NEAR(renderer.nameSize(kHalfLower, kPixelSize, standIn).width(),
                standInMetrics.horizontalAdvance(QStringLiteral("TPR H")) + half.advanceAt(kPixelSize), 2);
}

TEST_F(FaceRendererTest, TheSampleIsDrawnInTheFace)
{
    const QImage image = drawn(kGreekOnly);
    const QString sample = measures(kGreekOnly).sample;
    const QImage alone = drawnByTheFace(kGreekOnly, sample, image.height());
    const QImage tail = image.copy(image.width() - alone.width(), 0, alone.width(), image.height());
    // The sample ends the line, on the line's baseline, in the face's own pixels.
    EXPECT_EQ(differingPixels(tail, alone), 0);
}

} // namespace

namespace {

QString shapingFixture(const char *name)
{
    return QStringLiteral(TPR_FIXTURES "/shaping/") + QLatin1String(name);
}

// text drawn by HarfBuzz's own hb-view at the pixel size, black on white, or a null image.
QImage harfBuzzView(const QString &font, const QString &text, int pixelSize)
{
    QStringList unicodes;
    for (const char32_t c : text.toUcs4())
        unicodes.append(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')));
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("hb.png"));
    QProcess view;
    view.start(QStringLiteral("hb-view"),
               {QStringLiteral("--font-size=%1").arg(pixelSize), QStringLiteral("--margin=0"),
                QStringLiteral("--font-funcs=ot"), QStringLiteral("--output-format=png"), QStringLiteral("-o"), out,
                QStringLiteral("--unicodes=") + unicodes.join(u','), font});
    if (!view.waitForFinished() || view.exitCode() != 0)
        return {};
    return QImage(out).convertToFormat(QImage::Format_ARGB32);
}

// The image cut to where it has ink.
QImage inked(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
    return image.copy(ink);
}

// The share of the ink of one that the other has within a pixel: hinting and rounding move edges
// a pixel, a glyph misplaced or missing moves its ink further.
double sharedInk(const QImage &one, const QImage &other)
{
    int ink = 0;
    int shared = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            if (qGray(one.pixel(x, y)) >= 96)
                continue;
            ++ink;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = other.valid(x + dx, y + dy) && qGray(other.pixel(x + dx, y + dy)) < 160;
            shared += near;
        }
    return ink ? double(shared) / ink : 0;
}

// Names drawn as the list draws them, each shown text given as a face name of a shaping fixture.
class ShapedNamesTest : public testing::Test
{
protected:
    ShapedNamesTest() { standIn.setPixelSize(kShapedSize); }

    // The name drawn in black on white in a canvas that leaves margin pixels free around it.
    QImage drawn(const QString &text, const char *font, int margin = 0)
    {
        FaceRenderer renderer({{text, FontFile{shapingFixture(font), 0}}}, fontFiles, faces);
        const QSize size = renderer.nameSize(text, kShapedSize, standIn);
        QImage image(size.grownBy(QMargins(margin, margin, margin, margin)), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        renderer.drawName(painter, QPoint(margin, margin), text, kShapedSize, size.width(), standIn);
        return image;
    }

    static constexpr int kShapedSize = 40;
    const FontconfigFaceSource faces;
    const FreeTypeFontFiles fontFiles;
    QFont standIn{QStringLiteral("Tpr Sans")};
};

// Kerning, ligatures, joined right-to-left letters and placed marks show where HarfBuzz puts them.
TEST_F(ShapedNamesTest, DrawsWhatHarfBuzzDraws)
{
    const struct {
        const char *font;
        QString text;
    } cases[] = {
        {"TprKern.ttf", QStringLiteral("AVATAR Wa")},
        {"TprLiga.ttf", QStringLiteral("office fi")},
        {"TprJoin.ttf", QStringLiteral("\u0628\u062A\u0646 \u0644\u0627")},
        {"TprMark.ttf", QStringLiteral("a\u0301a")},
        {"TprRtl.ttf", QStringLiteral("\u05D0\u05D1\u05D2 \u05D3\u05D4")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QImage expected = inked(harfBuzzView(shapingFixture(c.font), c.text, kShapedSize));
        ASSERT_FALSE(expected.isNull()) << "hb-view drew nothing";
        const QImage image = inked(drawn(c.text, c.font));
        EXPECT_NEAR(image.width(), expected.width(), 2);
        EXPECT_NEAR(image.height(), expected.height(), 2);
        EXPECT_GT(sharedInk(image, expected), 0.97);
        EXPECT_GT(sharedInk(expected, image), 0.97);
    }
}

// How many of the image's pixels are neither black, white nor a grey between.
int colouredPixels(const QImage &image)
{
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            coloured += qMax(qMax(qRed(pixel), qGreen(pixel)), qBlue(pixel)) -
                            qMin(qMin(qRed(pixel), qGreen(pixel)), qBlue(pixel)) >
                        64;
        }
    return coloured;
}

// Colour glyphs keep their colours whatever the pen, layered ones and bitmaps scaled to the size
// alike; a colour face without letters shows its own glyphs after its name.
TEST_F(ShapedNamesTest, DrawsColourGlyphsInColour)
{
    EXPECT_GT(colouredPixels(drawn(QStringLiteral("AB\u2605"), "TprColr.ttf")), 100);
    const QString emoji = QStringLiteral("Tpr Cbdt");
    const QImage image = drawn(emoji, "TprCbdt.ttf");
    EXPECT_GT(colouredPixels(image), 100);
    EXPECT_LE(image.height(), 2 * kShapedSize) << "the strike is scaled to the size";
    EXPECT_EQ(colouredPixels(drawn(QStringLiteral("AVATAR"), "TprKern.ttf")), 0);
}

// A face whose glyphs reach far above and below its line is drawn inside its row, cut at its edges,
// not over the rows beside it.
TEST_F(ShapedNamesTest, NothingDrawnReachesOutOfTheRow)
{
    constexpr int kMargin = 4 * kShapedSize;
    const QImage canvas = drawn(QStringLiteral("TaT"), "TprTowering.ttf", kMargin);
    const QRect row = canvas.rect().marginsRemoved(QMargins(kMargin, kMargin, kMargin, kMargin));
    int inside = 0, outside = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            (row.contains(x, y) ? inside : outside) += qGray(canvas.pixel(x, y)) < 128;
    EXPECT_GT(inside, row.height()) << "the bars run through the whole row";
    EXPECT_EQ(outside, 0);
}

// A face whose file is rewritten in place, which no folder's watch tells, is measured and drawn
// anew from its new bytes once a drawing finds the change: as a renderer that never saw it draws it.
TEST(FaceRendererOfAChangedFile, MeasuresAndDrawsTheFaceAnewOnceADrawingFindsTheChange)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Shown.ttf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TPR_FIXTURES "/spare/TprSpare.ttf"), path));
    const FontconfigFaceSource faces;
    const FreeTypeFontFiles fontFiles;
    const QHash<QString, FontFile> files{{QStringLiteral("Shown"), FontFile{path, 0}}};
    FaceRenderer renderer(files, fontFiles, faces);
    QFont standIn(QStringLiteral("Tpr Sans"));
    QImage image(kRoom, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const auto draw = [&](FaceRenderer &drawing, int pixelSize) {
        drawing.drawName(painter, QPoint(0, 0), QStringLiteral("Shown"), pixelSize, kRoom, standIn);
        return drawing.nameSize(QStringLiteral("Shown"), pixelSize, standIn);
    };
    draw(renderer, kPixelSize);
    const QSize before = renderer.nameSize(QStringLiteral("Shown"), kPixelSize + 5, standIn);

    ASSERT_TRUE(TestEnvironment::changeFile(path, TestEnvironment::FileChange::RewrittenShorter));
    draw(renderer, kPixelSize + 5); // another size is drawn from the file, which finds the change
    const FreeTypeFontFiles freshFiles;
    FaceRenderer fresh(files, freshFiles, faces);
    const QSize expected = draw(fresh, kPixelSize + 5);
    EXPECT_NE(expected, before) << "the new font shows the name otherwise";
    EXPECT_EQ(draw(renderer, kPixelSize + 5), expected);
}

} // namespace
