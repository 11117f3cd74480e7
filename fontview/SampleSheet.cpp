// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontview/SampleSheet.h"

#include "fontview/FontFaces.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <iterator>

namespace {

// Lays out a sheet of font samples as a flat list of lines and paints them, on paper page by page.
// layout() walks the chosen faces and passes one running top by reference through layoutFace(),
// addText() and addSample(), which append lines and move it down. A line holds its rectangle and
// either a rule, text or glyph outlines already in sheet coordinates, so draw() needs nothing from
// the font. The faces are held by reference and must outlive the sheet.
constexpr qreal kMargin = 16;
constexpr qreal kSampleSize = 32;
constexpr qreal kSizeLabelWidth = 36;
constexpr int kWaterfall[] = {12, 18, 24, 36, 48, 72};
// Paper shows the sheet as laid out for this width, scaled to the page.
constexpr qreal kPaperWidth = 720;

const QString kLower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kUpper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kDigits = QStringLiteral("0123456789");
const QString kPunctuation = QStringLiteral(".,:;!?\u2019\u201C\u201D\"'()[]{}-\u2013\u2014/\\&@#%*+=<>");
const QString kPangram = QStringLiteral("The quick brown fox jumps over the lazy dog.");

// Pixel sizes, unlike point sizes, do not depend on a device's resolution, so text measured here
// still fits its rectangle when print() scales the painter. A fraction of a pixel is dropped.
QFont sheetFont(qreal pixelSize, bool bold = false)
{
    QFont font;
    font.setPixelSize(int(pixelSize));
    font.setBold(bold);
    return font;
}

// Shared by measuring and drawing, so that text wraps in draw() just as it did when addText() took
// its height.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

// An empty list stands for all faces, in the file's order. Each index given must be valid in
// faces(), for layoutFace() looks it up with at().
SampleSheet::SampleSheet(const FontFaces &faces, const QString &path, QList<int> shown)
    : m_faces(faces), m_path(path), m_shown(std::move(shown))
{
    if (m_shown.isEmpty()) {
        for (int face = 0; face < m_faces.faces().size(); ++face)
            m_shown.append(face);
    }
}

QList<SampleSheet::Line> SampleSheet::layout(qreal width) const
{
    QList<Line> lines;
    qreal top = kMargin;
    // A sheet of a single face chosen from a file needs no word of the faces left out.
    if (m_faces.leftOut() > 0 && m_shown.size() == m_faces.faces().size()) {
        addText(QStringLiteral("The sheet shows the first %L1 faces of the file and leaves out %L2 more.")
                    .arg(m_shown.size())
                    .arg(m_faces.leftOut()),
                sheetFont(12, true), kMargin, width - 2 * kMargin, lines, top);
    }
    for (int face : m_shown) {
        // The notice of faces left out counts as a line too, so a rule also parts it from the
        // first face.
        if (!lines.isEmpty()) {
            lines.append({.rect = QRectF(kMargin, top + kMargin / 2, width - 2 * kMargin, 1), .rule = true});
            top += kMargin;
        }
        layoutFace(face, width, lines, top);
    }
    // Stretches the last rectangle by the bottom margin, so that its bottom is the height of the
    // whole sheet. The content stays put, being placed from the top.
    if (!lines.isEmpty())
        lines.last().rect.setBottom(lines.last().rect.bottom() + kMargin);
    return lines;
}

// A face shows the characters of the samples it has; one without Latin letters shows letters of
// its own script in their place.
void SampleSheet::layoutFace(int face, qreal width, QList<Line> &lines, qreal &top) const
{
    const FontFaces::Face &names = m_faces.faces().at(face);
    const qreal inner = width - 2 * kMargin;
    addText(names.fullName, sheetFont(20, true), kMargin, inner, lines, top);
    const QList<std::pair<QString, QString>> details{{QStringLiteral("Version"), names.version},
                                                     {QStringLiteral("Copyright"), names.copyright},
                                                     {QStringLiteral("Designer"), names.designer},
                                                     {QStringLiteral("License"), names.license},
                                                     {QStringLiteral("File"), m_path}};
    for (const auto &[label, value] : details) {
        if (!value.isEmpty())
            addText(label + QStringLiteral(": ") + value, sheetFont(12), kMargin, inner, lines, top);
    }
    if (!names.named)
        addText(QStringLiteral("The face's names cannot be read; its file's name stands in for them."),
                sheetFont(12, true), kMargin, inner, lines, top);
    top += kMargin / 2;
    // A bitmap face is drawn at the sizes of its strikes alone, its samples at the largest.
    const QList<int> sizes =
        m_faces.hasOutlines(face) ? QList<int>(std::begin(kWaterfall), std::end(kWaterfall)) : m_faces.strikes(face);
    if (sizes.isEmpty()) {
        addText(QStringLiteral("This face has neither outlines nor bitmaps to show."), sheetFont(12), kMargin, inner,
                lines, top);
        return;
    }
    // Strikes come smallest first, so the last is the largest.
    const qreal sampleSize = m_faces.hasOutlines(face) ? kSampleSize : sizes.last();
    QStringList samples;
    for (const QString &sample : {kLower, kUpper, kDigits, kPunctuation})
        samples.append(m_faces.covered(face, sample));
    QString waterfall = kPangram;
    // Lowercase letters alone decide: a face with 13 of the 26 keeps the Latin samples, one with
    // 12 gets its own script in all four rows and in the waterfall.
    if (samples.first().size() < kLower.size() / 2) {
        const QString some = m_faces.scriptSample(face, 64);
        // A short sample leaves later rows short or empty: 20 characters give rows of 16 and 4,
        // and addSample() skips the other two.
        samples = {some.left(16), some.mid(16, 16), some.mid(32, 16), some.mid(48)};
        waterfall = some.left(24);
    }
    // The pangram is not cut down to the face's characters, but readsGlyphs() judges only those
    // the face has.
    if (!m_faces.readsGlyphs(face, samples.join(QString()) + waterfall))
        addText(QStringLiteral("Some of the face's glyphs are blank or cannot be read: the file may be damaged."),
                sheetFont(12, true), kMargin, inner, lines, top);
    for (const QString &sample : samples)
        addSample(face, sample, sampleSize, kMargin, inner, lines, top);
    top += kMargin / 2;
    for (int size : sizes) {
        qreal ascent = 0;
        // Only the ascent is wanted here; addSample() asks for the height itself.
        m_faces.lineHeight(face, size, &ascent);
        const QFont label = sheetFont(11);
        const qreal labelAscent = QFontMetricsF(label).ascent();
        // Puts the label on the sample's baseline: with an ascent of 44 and a label ascent of 10,
        // the label starts at top + 34 and both baselines lie at top + 44. The label leaves top
        // alone, since the sample shares its row.
        lines.append(
            {.rect = QRectF(kMargin, top + ascent - labelAscent, kSizeLabelWidth, QFontMetricsF(label).height()),
             .text = QString::number(size),
             .font = label});
        addSample(face, waterfall, size, kMargin + kSizeLabelWidth, inner - kSizeLabelWidth, lines, top);
    }
}

void SampleSheet::addText(const QString &text, const QFont &font, qreal left, qreal width, QList<Line> &lines,
                          qreal &top) const
{
    // The height of 1e6 is only room to wrap in; the bounds returned give the height the text
    // really takes.
    const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(left, top, width, 1e6), kTextFlags, text);
    lines.append({.rect = QRectF(left, top, width, bounds.height()), .text = text, .font = font});
    top += bounds.height() + 2;
}

void SampleSheet::addSample(int face, const QString &text, qreal pixelSize, qreal left, qreal width, QList<Line> &lines,
                            qreal &top) const
{
    if (text.isEmpty())
        return;
    qreal ascent = 0;
    const qreal height = m_faces.lineHeight(face, pixelSize, &ascent);
    // textPath() starts its baseline at (0, 0), so the outlines are moved down by the ascent to
    // hang from top.
    lines.append({.rect = QRectF(left, top, width, height),
                  .glyphs = m_faces.textPath(face, text, pixelSize).translated(left, top + ascent)});
    top += height + 4;
}

// Lines of text and samples are cut at the sheet's right edge.
void SampleSheet::draw(QPainter &painter, const Line &line)
{
    painter.save();
    // Intersecting keeps any clip the caller has set; the extra unit above and below spares
    // strokes that just cross the edge.
    painter.setClipRect(line.rect.adjusted(0, -1, 0, 1), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    if (line.rule) {
        painter.fillRect(line.rect, QColor(0xC0, 0xC0, 0xC0));
    } else if (!line.text.isEmpty()) {
        painter.setPen(Qt::black);
        painter.setFont(line.font);
        painter.drawText(line.rect, kTextFlags, line.text);
    } else {
        painter.fillPath(line.glyphs, Qt::black);
    }
    painter.restore();
}

bool SampleSheet::print(QPagedPaintDevice &paper) const
{
    QPainter painter;
    if (!painter.begin(&paper))
        return false;
    const QRectF page = paper.pageLayout().paintRectPixels(paper.logicalDpiX());
    // From here on the page is measured in sheet units: a printable area of 7200 by 10000 pixels
    // gives a scale of 10 and a page height of 1000.
    const qreal scale = page.width() / kPaperWidth;
    const qreal pageHeight = page.height() / scale;
    painter.scale(scale, scale);
    qreal pageTop = 0;
    for (const Line &line : layout(kPaperWidth)) {
        if (line.rect.bottom() - pageTop > pageHeight && line.rect.top() > pageTop) {
            paper.newPage();
            // The new page starts a margin above the line: one from 980 to 1020 overruns a page of
            // 1000, so pageTop becomes 964 and the line is drawn at 16.
            pageTop = line.rect.top() - kMargin;
        }
        painter.save();
        painter.translate(0, -pageTop);
        draw(painter, line);
        painter.restore();
    }
    // Ended here rather than by the destructor, so that the caller gets its result.
    return painter.end();
}
