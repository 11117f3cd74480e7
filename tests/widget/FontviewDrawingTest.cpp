// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontview/FontFaces.h"
#include "fontview/SampleSheet.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr qreal kPixels = 64;
const QPointF kOrigin(24, 80); // where the baseline starts in a picture of a line
const QSize kPicture(480, 128);

QString shapingFont(const char *name)
{
    return QStringLiteral(TPR_FIXTURES "/shaping/") + QString::fromLatin1(name);
}

std::unique_ptr<FontFaces> open(const QString &path)
{
    QString error;
    std::unique_ptr<FontFaces> faces = FontFaces::open(path, &error);
    EXPECT_TRUE(faces) << path.toStdString() << ": " << error.toStdString();
    return faces;
}

QImage picture(const std::function<void(QPainter &)> &paint)
{
    QImage image(kPicture, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
}

QImage picture(const GlyphDrawing &drawing)
{
    return picture([&](QPainter &painter) { drawing.translated(kOrigin.x(), kOrigin.y()).draw(painter); });
}

QImage picture(const QPainterPath &path)
{
    return picture([&](QPainter &painter) { painter.fillPath(path.translated(kOrigin), Qt::black); });
}

bool dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// How many pixels are dark in one picture and light in the other.
int differing(const QImage &one, const QImage &other)
{
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            count += dark(one.pixel(x, y)) != dark(other.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

int darkPixels(const QImage &image)
{
    return differing(image, picture(QPainterPath()));
}

// How many pixels are of a colour rather than a grey.
int colouredPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            count += colour.hsvSaturation() > 128 && colour.value() > 64 ? 1 : 0;
        }
    }
    return count;
}

struct Placed {
    quint32 glyph;
    QPointF origin; // in pixels, y growing downwards
};

struct Shaped {
    QList<Placed> glyphs;
    qreal advance = 0;
};

// HarfBuzz's own shaping of text in the font, as its hb-shape tool tells it.
Shaped harfBuzzShaping(const QString &font, const QString &text, qreal scale)
{
    // Given by code point, which reads the same in any locale.
    QStringList codePoints;
    for (const char32_t c : text.toUcs4())
        codePoints.append(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')));
    QProcess shape;
    shape.start(QStringLiteral("hb-shape"), {QStringLiteral("--output-format=json"), QStringLiteral("--no-glyph-names"),
                                             QStringLiteral("--unicodes=") + codePoints.join(u','), font});
    EXPECT_TRUE(shape.waitForFinished()) << "hb-shape, of libharfbuzz-bin";
    Shaped shaped;
    qreal x = 0;
    for (const QJsonValue value : QJsonDocument::fromJson(shape.readAllStandardOutput()).array()) {
        const QJsonObject glyph = value.toObject();
        shaped.glyphs.append(
            {quint32(glyph[QStringLiteral("g")].toInt()),
             QPointF(x + glyph[QStringLiteral("dx")].toDouble(), -glyph[QStringLiteral("dy")].toDouble()) * scale});
        x += glyph[QStringLiteral("ax")].toDouble();
    }
    shaped.advance = x * scale;
    return shaped;
}

// The glyphs' outlines as Qt reads them from the font, each at its place.
QPainterPath outlines(const QRawFont &font, const QList<Placed> &glyphs)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const Placed &placed : glyphs)
        path.addPath(font.pathForGlyph(placed.glyph).translated(placed.origin));
    return path;
}

// Each character's glyph by its advance, as text is drawn without shaping.
QList<Placed> sideBySide(const QRawFont &font, const QString &text)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QList<Placed> placed;
    QPointF origin;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        placed.append({glyphs[i], origin});
        origin += advances[i];
    }
    return placed;
}

// The sheet draws a line as HarfBuzz shapes it, which is not each character's glyph side by side.
// fontview shows the file as it read it: its file cut short, emptied, rewritten, replaced or removed
// while the sheet shows, it draws new text at a new size from the bytes it holds, as before.
TEST(FontviewDrawing, DrawsOnWhateverBecomesOfTheFile)
{
    for (const auto &c : TestEnvironment::kFileChanges) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString shown = folder.filePath(QStringLiteral("Shown.ttf"));
        ASSERT_TRUE(QFile::copy(TestEnvironment::fixtureSpareFont(), shown));
        const std::unique_ptr<FontFaces> faces = open(shown);
        ASSERT_TRUE(faces);
        const QPainterPath before = faces->textDrawing(0, QStringLiteral("Wxyz{}"), 61).layers.value(0).path;

        ASSERT_TRUE(TestEnvironment::changeFile(shown, c.change));
        EXPECT_EQ(faces->textDrawing(0, QStringLiteral("Wxyz{}"), 61).layers.value(0).path, before);
        EXPECT_FALSE(faces->textDrawing(0, QStringLiteral("Abc"), 47).layers.isEmpty());
    }
}

TEST(FontviewDrawing, DrawsTextAsHarfBuzzShapesIt)
{
    const struct {
        const char *font;
        QString text;
        bool rightToLeft;
        const char *what;
    } cases[] = {
        {"TprKern.ttf", QStringLiteral("AV"), false, "a pair kerned by GPOS alone"},
        {"TprKern.ttf", QStringLiteral("Wa"), false, "another kerned pair"},
        {"TprLiga.ttf", QStringLiteral("fi"), false, "a ligature"},
        {"TprJoin.ttf", QStringLiteral("\u0628\u062A\u0646"), true, "Arabic letters joined, right to left"},
        {"TprMark.ttf", QStringLiteral("a\u0301"), false, "a mark placed on its letter"},
        {"TprRtl.ttf", QStringLiteral("\u05D0\u05D1\u05D2"), true, "Hebrew, its first letter at the right"},
    };
    for (const auto &c : cases) {
        const QString path = shapingFont(c.font);
        const std::unique_ptr<FontFaces> faces = open(path);
        ASSERT_TRUE(faces);
        const QRawFont font(path, kPixels, QFont::PreferNoHinting);
        ASSERT_TRUE(font.isValid()) << c.font;
        const Shaped harfBuzz = harfBuzzShaping(path, c.text, kPixels / font.unitsPerEm());
        const QImage shaped = picture(outlines(font, harfBuzz.glyphs));
        const QImage unshaped = picture(outlines(font, sideBySide(font, c.text)));
        const GlyphDrawing drawing = faces->textDrawing(0, c.text, kPixels);
        const QImage drawn = picture(drawing);
        EXPECT_DOUBLE_EQ(drawing.advance, harfBuzz.advance) << c.what;
        EXPECT_EQ(drawing.rightToLeft, c.rightToLeft) << c.what;
        const int ink = darkPixels(shaped);
        ASSERT_GT(ink, 100) << c.what;
        EXPECT_GT(differing(shaped, unshaped), ink / 10) << c.what << ": shaping changes the drawing";
        EXPECT_LT(differing(drawn, shaped), ink / 50) << c.what;
    }
}

// A variable font's glyphs may be drawn of contours that overlap, which the nonzero rule fills once.
TEST(FontviewDrawing, FillsOverlappingContoursWithoutHoles)
{
    const std::unique_ptr<FontFaces> faces = open(shapingFont("TprOverlap.ttf"));
    ASSERT_TRUE(faces);
    for (int face = 0; face < faces->faces().size(); ++face) {
        const GlyphDrawing drawing = faces->textDrawing(face, QStringLiteral("X"), kPixels);
        ASSERT_EQ(drawing.layers.size(), 1);
        const QPoint centre = drawing.boundingRect().translated(kOrigin).center().toPoint();
        EXPECT_TRUE(dark(picture(drawing).pixel(centre))) << faces->faces().at(face).fullName.toStdString();
        QPainterPath evenOdd = drawing.layers.first().path;
        evenOdd.setFillRule(Qt::OddEvenFill);
        EXPECT_FALSE(dark(picture(evenOdd).pixel(centre))) << "the contours overlap at the centre";
    }
}

// A PDF of the sheet, rendered to pixels by poppler's pdftoppm.
QImage renderedPdf(const SampleSheet &sheet, const QTemporaryDir &folder)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    EXPECT_FALSE(pdftoppm.isEmpty()) << "poppler-utils is not installed";
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        EXPECT_TRUE(sheet.print(writer));
    }
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                            QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("sheet"))});
    EXPECT_TRUE(render.waitForFinished() && render.exitCode() == 0);
    return QImage(folder.filePath(QStringLiteral("sheet.png")));
}

// Colour fonts draw in colour, as layers of outlines (COLR) or bitmaps (CBDT), on the screen and on
// paper; a colour font of bitmaps alone draws at every size, and shows its own symbols.
TEST(FontviewDrawing, DrawsColourGlyphsInColour)
{
    const struct {
        const char *font;
        QString text;
        bool bitmaps;
    } cases[] = {
        {"TprColr.ttf", QStringLiteral("AB\u2605"), false},
        {"TprCbdt.ttf", QStringLiteral("\U0001F600\U0001F601\u2764"), true},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<FontFaces> faces = open(shapingFont(c.font));
        ASSERT_TRUE(faces);
        EXPECT_TRUE(faces->drawsAtAnySize(0)) << c.font;
        const GlyphDrawing drawing = faces->textDrawing(0, c.text, kPixels);
        EXPECT_EQ(drawing.images.size(), c.bitmaps ? 3 : 0) << c.font;
        EXPECT_GT(colouredPixels(picture(drawing)), 300) << c.font;
        const SampleSheet sheet(*faces, shapingFont(c.font));
        QTemporaryDir folder;
        EXPECT_GT(colouredPixels(renderedPdf(sheet, folder)), 100) << c.font << ": the PDF";
    }
    const std::unique_ptr<FontFaces> emoji = open(shapingFont("TprCbdt.ttf"));
    ASSERT_TRUE(emoji);
    EXPECT_EQ(emoji->scriptSample(0, 10), QStringLiteral("\U0001F600\U0001F601\u2764"));
    const QRectF small = emoji->textDrawing(0, QStringLiteral("\U0001F600"), 12).boundingRect();
    const QRectF large = emoji->textDrawing(0, QStringLiteral("\U0001F600"), 72).boundingRect();
    EXPECT_NEAR(large.height(), 6 * small.height(), 0.01) << "scaled to the line's size";
    const QList<SampleSheet::Line> lines = SampleSheet(*emoji, shapingFont("TprCbdt.ttf")).layout(600);
    EXPECT_EQ(std::ranges::count_if(lines, [](const auto &line) { return line.glyphs.images.size() == 3; }), 1 + 6)
        << "its symbols as the sample and at each size of the waterfall";
}

} // namespace
