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

// count characters of text from the first'th on, where a character beyond the Basic Multilingual
// Plane, as an emoji is, takes two UTF-16 code units.
QString characters(const QString &text, qsizetype first, qsizetype count)
{
    const QList<uint> all = text.toUcs4();
    const QList<uint> some = all.mid(first, count);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(some.constData()), some.size());
}

struct SampleTexts {
    QStringList lines;
    QStringList waterfall; // each size's lines
};

QString pangram()
{
    //: A pangram of the language: one line that holds every letter of its alphabet.
    return SampleSheet::tr("The quick brown fox jumps over the lazy dog.");
}

// The Latin alphabet, digits and punctuation as far as the face has them, and the pangram; for a
// face without most Latin letters, characters of its own script. A CJK face shows its lines of
// ideographs, kana and hangul besides, or in their place, and the waterfall one of them.
SampleTexts sampleTexts(const FontFaces &faces, int face)
{
    SampleTexts texts{{}, {pangram()}};
    for (const QString &sample : {kLower, kUpper, kDigits, kPunctuation})
        texts.lines.append(faces.covered(face, sample));
    const bool latin = texts.lines.first().size() >= kLower.size() / 2;
    const QStringList cjk = faces.cjkLines(face);
    if (!latin && cjk.isEmpty()) {
        const QString some = faces.scriptSample(face, 64);
        return {{characters(some, 0, 16), characters(some, 16, 16), characters(some, 32, 16), characters(some, 48, 16)},
                {characters(some, 0, 24)}};
    }
    if (!latin)
        texts = {};
    if (!cjk.isEmpty()) {
        texts.lines += cjk;
        texts.waterfall += cjk.first();
    }
    return texts;
}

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
        addText(tr("The sheet shows the first %L1 faces of the file and leaves out %L2 more.")
                    .arg(m_shown.size())
                    .arg(m_faces.leftOut()),
                sheetFont(12, true), kMargin, width - 2 * kMargin, lines, top);
    }
    for (int face : m_shown) {
        if (!lines.isEmpty()) {
            lines.append({.rect = QRectF(kMargin, top + kMargin / 2, width - 2 * kMargin, 1), .rule = true});
            top += kMargin;
        }
        layoutFace(face, width, lines, top);
    }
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
    const QList<std::pair<QString, QString>> details{{tr("Version"), names.version},
                                                     {tr("Copyright"), names.copyright},
                                                     {tr("Designer"), names.designer},
                                                     {tr("License"), names.license},
                                                     {tr("File"), m_path}};
    for (const auto &[label, value] : details) {
        if (!value.isEmpty())
            addText(label + QStringLiteral(": ") + value, sheetFont(12), kMargin, inner, lines, top);
    }
    if (!names.named)
        addText(tr("The face's names cannot be read; its file's name stands in for them."), sheetFont(12, true),
                kMargin, inner, lines, top);
    top += kMargin / 2;
    // A bitmap face is drawn at the sizes of its strikes alone, its samples at the largest.
    const bool scaled = m_faces.drawsAtAnySize(face);
    const QList<int> sizes = scaled ? QList<int>(std::begin(kWaterfall), std::end(kWaterfall)) : m_faces.strikes(face);
    if (sizes.isEmpty()) {
        addText(tr("This face has neither outlines nor bitmaps to show."), sheetFont(12), kMargin, inner, lines, top);
        return;
    }
    const SampleTexts texts = sampleTexts(m_faces, face);
    if (!m_faces.readsGlyphs(face, texts.lines.join(QString()) + texts.waterfall.join(QString())))
        addText(tr("Some of the face's glyphs are blank or cannot be read: the file may be damaged."),
                sheetFont(12, true), kMargin, inner, lines, top);
    for (const QString &sample : texts.lines)
        addSample(face, sample, scaled ? kSampleSize : sizes.last(), kMargin, inner, lines, top);
    top += kMargin / 2;
    addWaterfall(face, sizes, texts.waterfall, width, lines, top);
}

// Each size's label beside the first of its lines, on its baseline.
void SampleSheet::addWaterfall(int face, const QList<int> &sizes, const QStringList &texts, qreal width,
                               QList<Line> &lines, qreal &top) const
{
    const QFont label = sheetFont(11);
    const qreal labelAscent = QFontMetricsF(label).ascent();
    const qreal inner = width - 2 * kMargin;
    for (int size : sizes) {
        qreal ascent = 0;
        m_faces.lineHeight(face, size, &ascent);
        lines.append(
            {.rect = QRectF(kMargin, top + ascent - labelAscent, kSizeLabelWidth, QFontMetricsF(label).height()),
             .text = QString::number(size),
             .font = label});
        for (const QString &text : texts)
            addSample(face, text, size, kMargin + kSizeLabelWidth, inner - kSizeLabelWidth, lines, top);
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
    const GlyphDrawing glyphs = m_faces.textDrawing(face, text, pixelSize);
    // Right-to-left text starts at the right edge, so that what does not fit is cut at its end.
    const qreal start = glyphs.rightToLeft ? left + width - glyphs.advance : left;
    lines.append({.rect = QRectF(left, top, width, height), .glyphs = glyphs.translated(start, top + ascent)});
    top += height + 4;
}

// Lines of text and samples are cut at the sheet's right edge.
void SampleSheet::draw(QPainter &painter, const Line &line)
{
    painter.save();
    painter.setClipRect(line.rect.adjusted(0, -1, 0, 1), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    if (line.rule) {
        painter.fillRect(line.rect, QColor(0xC0, 0xC0, 0xC0));
    } else if (!line.text.isEmpty()) {
        painter.setPen(Qt::black);
        painter.setFont(line.font);
        painter.drawText(line.rect, kTextFlags, line.text);
    } else {
        line.glyphs.draw(painter);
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
