// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FaceRenderer.h"

#include "core/fonts/FontSize.h"
#include "core/text/VisibleText.h"

#include <QFontMetrics>
#include <QPainter>

#include <memory>

namespace {

// The drawn names of a few screens of rows; a name of 14 px takes about 5 KB. Other text is drawn
// for the rows that show alone.
constexpr qsizetype kCachedNameBytes = 4 * 1024 * 1024;
constexpr qsizetype kCachedTextBytes = 1024 * 1024;

QFont atSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

// The value kept under key, or compute()'s kept there now.
template <typename Key, typename Value, typename Compute>
Value remembered(QHash<Key, Value> &cache, const Key &key, Compute compute)
{
    if (const auto known = cache.constFind(key); known != cache.constEnd())
        return *known;
    return *cache.insert(key, compute());
}

// The image's alpha in colour.
QImage coloured(const QImage &coverage, const QColor &colour)
{
    QImage image(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, coverage);
    return image;
}

// A line of text's coverage as an image of that alpha, and its colour glyphs as an image of their
// own, null where it has none.
DrawnName drawnImages(const TextImage &text)
{
    DrawnName drawn{QImage(text.width, text.height, QImage::Format_Alpha8), QImage()};
    for (int row = 0; row < text.height; ++row)
        std::copy_n(text.coverage.constData() + qptrdiff(row) * text.width, text.width, drawn.coverage.scanLine(row));
    if (!text.colour.isEmpty()) {
        drawn.colour = QImage(text.width, text.height, QImage::Format_ARGB32_Premultiplied);
        const auto *pixels = reinterpret_cast<const QRgb *>(text.colour.constData());
        for (int row = 0; row < text.height; ++row)
            std::copy_n(pixels + qptrdiff(row) * text.width, text.width,
                        reinterpret_cast<QRgb *>(drawn.colour.scanLine(row)));
    }
    return drawn;
}

// How a face's shown text lies on a line at one pixel size: in pieces drawn in the face or in the
// stand-in font, side by side on one baseline.
struct Line {
    struct Piece {
        QString text;
        bool inFace;
        int width;
    };
    QList<Piece> pieces;
    QFont standIn; // at the pixel size
    int width = 0;
    int height = 0;
    int baseline = 0;   // from the line's top
    int faceHeight = 0; // the height that the face's pieces are drawn in
    int faceTop = 0;    // where that height starts in the line
};

// The line's height and baseline, and the place of the face's height in it: with a stand-in (at
// the pixel size), the line holds both fonts' ascents and descents on their shared baseline, so
// that neither is cut; without one, it is the face's line as the face alone draws it.
void box(Line &line, const DesignMetrics &metrics, int pixelSize, const QFont *standIn)
{
    line.faceHeight = qMin(metrics.heightAt(pixelSize), FontSize::maxTextHeight(pixelSize));
    const double scale = double(pixelSize) / metrics.unitsPerEm;
    const int faceBaseline =
        int(std::lround(FontSize::baseline(metrics.ascent * scale, metrics.descent * scale, line.faceHeight)));
    if (!standIn) {
        line.height = line.faceHeight;
        line.baseline = faceBaseline;
        return;
    }
    const QFontMetrics standInMetrics(*standIn);
    line.baseline = qMax(faceBaseline, standInMetrics.ascent());
    line.faceTop = line.baseline - faceBaseline;
    const int bottom = qMax(line.faceTop + line.faceHeight, line.baseline + standInMetrics.descent());
    line.height = qMin(bottom, FontSize::maxTextHeight(pixelSize));
}

// standInKey is the stand-in's key, and standInWidths the widths of its pieces kept by it.
Line lay(const DesignMetrics &metrics, const QString &shown, int pixelSize, const QFont &standIn,
         const QString &standInKey, QHash<QString, int> &standInWidths)
{
    Line line;
    if (metrics.runs.isEmpty()) {
        box(line, metrics, pixelSize, nullptr);
        line.width = metrics.advanceAt(pixelSize);
        line.pieces = {{shown, true, line.width}};
        return line;
    }
    line.standIn = atSize(standIn, pixelSize);
    box(line, metrics, pixelSize, &line.standIn);
    const QFontMetrics standInMetrics(line.standIn);
    const QString piecesKey = standInKey + QChar(0) + QString::number(pixelSize) + QChar(0);
    for (const TextRun &run : metrics.runs) {
        const QString text = shown.mid(run.start, run.length);
        const int width = run.inFace ? metrics.advanceAt(run.advance, pixelSize)
                                     : remembered(standInWidths, piecesKey + text,
                                                  [&] { return standInMetrics.horizontalAdvance(text); });
        line.pieces.append({text, run.inFace, width});
        line.width += width;
    }
    return line;
}

// Paints the line's pieces in black, which on an image of alpha alone is their coverage, and the
// face's colour glyphs into the drawn name's colour image; a line wider than maxWidth ends in an
// ellipsis in the stand-in font after the glyphs that leave room for it.
void paintPieces(QPainter &painter, DrawnName &drawn, const FontFiles &files, const FontFile &file, const Line &line,
                 int pixelSize, int maxWidth)
{
    painter.setFont(line.standIn);
    painter.setPen(Qt::black);
    const QFontMetrics standInMetrics(line.standIn);
    const QString ellipsis(QChar(0x2026));
    const bool cut = line.width > maxWidth;
    const int ellipsisWidth = cut ? standInMetrics.horizontalAdvance(ellipsis) : 0;
    const int room = maxWidth - ellipsisWidth;
    int x = 0;
    for (const Line::Piece &piece : line.pieces) {
        const bool fits = x + piece.width <= room;
        if (!piece.inFace) {
            const QString shown =
                fits ? piece.text : standInMetrics.elidedText(piece.text, Qt::ElideRight, room - x + ellipsisWidth);
            painter.drawText(QPointF(x, line.baseline), shown);
            if (!fits)
                return;
            x += piece.width;
            continue;
        }
        const std::optional<TextImage> text =
            files.draw(file, pixelSize, piece.text, line.faceHeight, room - x, FontFiles::Overflow::Cut);
        if (text) {
            const DrawnName images = drawnImages(*text);
            painter.drawImage(x, line.faceTop, images.coverage);
            if (!images.colour.isNull()) {
                if (drawn.colour.isNull()) {
                    drawn.colour = QImage(drawn.coverage.size(), QImage::Format_ARGB32_Premultiplied);
                    drawn.colour.fill(Qt::transparent);
                }
                QPainter(&drawn.colour).drawImage(x, line.faceTop, images.colour);
            }
        }
        if (!fits) {
            painter.drawText(QPointF(x + (text ? text->width : 0), line.baseline), ellipsis);
            return;
        }
        x += piece.width;
    }
}

// The line drawn as an image of its coverage and one of its colour glyphs; a null coverage where
// the face cannot be drawn.
DrawnName drawLine(const FontFiles &files, const FontFile &file, const Line &line, int pixelSize, int maxWidth)
{
    if (line.pieces.size() == 1 && line.pieces.first().inFace) {
        const std::optional<TextImage> text =
            files.draw(file, pixelSize, line.pieces.first().text, line.height, maxWidth, FontFiles::Overflow::Ellipsis);
        return text ? drawnImages(*text) : DrawnName();
    }
    DrawnName drawn{QImage(qMin(line.width, maxWidth), line.height, QImage::Format_Alpha8), QImage()};
    if (drawn.coverage.isNull())
        return drawn;
    drawn.coverage.fill(0);
    QPainter painter(&drawn.coverage);
    paintPieces(painter, drawn, files, file, line, pixelSize, maxWidth);
    painter.end();
    return drawn;
}

} // namespace

FaceRenderer::FaceRenderer(QHash<QString, FontFile> files, const FontFiles &fontFiles, const FaceSource &faces)
    : m_files(std::move(files)), m_fontFiles(fontFiles), m_faces(faces), m_names(kCachedNameBytes),
      m_texts(kCachedTextBytes)
{
}

QFont FaceRenderer::familyFont(const QString &face, int pixelSize) const
{
    m_faces.letToolkitDraw({face});
    return atSize(QFont(face), pixelSize);
}

void FaceRenderer::followFiles(const QHash<QString, FontFile> &files)
{
    const QSet<QString> rewritten = m_fontFiles.takeChangedFiles();
    forget([&](const QString &face) {
        const FontFile file = files.value(face);
        return file != m_files.value(face) || rewritten.contains(file.path);
    });
    m_names.clear();
    m_textMeasures.clear();
    m_texts.clear();
    m_files = files;
}

// A file rewritten in place tells no folder's watch: the faces whose file the font files found
// changed as they read it are measured and drawn anew from here on.
void FaceRenderer::forgetRewrittenFiles()
{
    const QSet<QString> rewritten = m_fontFiles.takeChangedFiles();
    if (rewritten.isEmpty())
        return;
    const auto changed = [&](const QString &face) { return rewritten.contains(m_files.value(face).path); };
    forget(changed);
    for (QCache<Key, DrawnName> *drawn : {&m_names, &m_texts}) {
        for (const Key &key : drawn->keys()) {
            if (changed(key.face))
                drawn->remove(key);
        }
    }
}

void FaceRenderer::forget(const std::function<bool(const QString &face)> &changed)
{
    m_measures.removeIf([&](const auto &entry) { return changed(entry.key()); });
    m_familyNameSizes.removeIf([&](const auto &entry) { return changed(entry.key().face); });
    m_mixedNameSizes.removeIf([&](const auto &entry) { return changed(entry.key().face); });
    m_textMeasures.removeIf([&](const auto &entry) { return changed(entry.key()); });
}

// The faces that cannot be measured from their files are drawn by Qt, by their family names: Qt's
// database is given them all at once, which costs it one reading of its database rather than one
// for each face as it is first drawn.
void FaceRenderer::addMeasures(const FaceMeasures &measures)
{
    m_measures.insert(measures);
    QStringList unmeasured;
    for (auto face = measures.cbegin(); face != measures.cend(); ++face) {
        if (!face->has_value())
            unmeasured.append(face.key());
        else if (!(*face)->runs.isEmpty())
            m_mixedAhead.append(face.key());
    }
    if (!unmeasured.isEmpty())
        m_faces.letToolkitDraw(unmeasured);
}

bool FaceRenderer::measureAhead(int pixelSize, const QFont &standIn, int count)
{
    for (; count > 0 && !m_mixedAhead.isEmpty(); --count) {
        const QString face = m_mixedAhead.takeLast();
        if (isMeasured(face)) // not a face whose file changed since, which would be read here
            nameSize(face, pixelSize, standIn);
    }
    return !m_mixedAhead.isEmpty();
}

void FaceRenderer::release()
{
    m_names.clear();
    m_texts.clear();
    m_fontFiles.release();
}

const std::optional<DesignMetrics> &FaceRenderer::measures(const QString &face)
{
    if (const auto known = m_measures.constFind(face); known != m_measures.constEnd())
        return *known;
    const auto file = m_files.constFind(face);
    return *m_measures.insert(face, file != m_files.constEnd() ? m_fontFiles.measure(*file, visibleText(face))
                                                               : std::nullopt);
}

// QFont::key() makes a string anew at every call, and QuickView asks for it of every row.
const QString &FaceRenderer::keyOf(const QFont &standIn)
{
    if (!(standIn == m_keyedFont) || m_keyedFontKey.isEmpty()) {
        m_keyedFont = standIn;
        m_keyedFontKey = standIn.key();
    }
    return m_keyedFontKey;
}

QString FaceRenderer::shownName(const QString &face)
{
    const std::optional<DesignMetrics> &designed = measures(face);
    return designed ? designed->shown(visibleText(face)) : visibleText(face);
}

QSize FaceRenderer::nameSize(const QString &face, int pixelSize, const QFont &standIn)
{
    const std::optional<DesignMetrics> &designed = measures(face);
    if (!designed)
        return familyNameSize(face, pixelSize);
    const auto size = [&] {
        const Line line =
            lay(*designed, designed->shown(visibleText(face)), pixelSize, standIn, keyOf(standIn), m_standInWidths);
        return QSize(line.width, line.height);
    };
    // A line with stand-in text is measured by the toolkit, which QuickView would otherwise do for
    // every such face at every opening.
    return designed->runs.isEmpty() ? size()
                                    : remembered(m_mixedNameSizes, Key{face, pixelSize, 0, keyOf(standIn)}, size);
}

QSize FaceRenderer::familyNameSize(const QString &face, int pixelSize)
{
    return remembered(m_familyNameSizes, Key{face, pixelSize, 0, {}},
                      [&] { return familyTextSize(face, visibleText(face), pixelSize); });
}

QSize FaceRenderer::familyTextSize(const QString &face, const QString &text, int pixelSize) const
{
    const QFontMetrics metrics(familyFont(face, pixelSize));
    return QSize(metrics.horizontalAdvance(text), qMin(metrics.height(), FontSize::maxTextHeight(pixelSize)));
}

const DrawnName *FaceRenderer::nameImage(const QString &face, int pixelSize, int maxWidth, const QFont &standIn)
{
    return lineImage(m_names, measures(face), visibleText(face), face, pixelSize, maxWidth, standIn);
}

const DrawnName *FaceRenderer::lineImage(QCache<Key, DrawnName> &cache, const std::optional<DesignMetrics> &designed,
                                         const QString &measured, const QString &face, int pixelSize, int maxWidth,
                                         const QFont &standIn)
{
    if (!designed)
        return nullptr;
    const Key key{face, pixelSize, maxWidth, keyOf(standIn)};
    if (const DrawnName *drawn = cache.object(key))
        return drawn;
    const Line line = lay(*designed, designed->shown(measured), pixelSize, standIn, keyOf(standIn), m_standInWidths);
    auto drawn = std::make_unique<DrawnName>(drawLine(m_fontFiles, m_files.value(face), line, pixelSize, maxWidth));
    if (drawn->coverage.isNull())
        return nullptr;
    const qsizetype bytes = qMax<qsizetype>(1, drawn->coverage.sizeInBytes() + drawn->colour.sizeInBytes());
    cache.insert(key, drawn.release(), bytes);
    return cache.object(key);
}

void FaceRenderer::drawName(QPainter &painter, QPoint topLeft, const QString &face, int pixelSize, int maxWidth,
                            const QFont &standIn)
{
    forgetRewrittenFiles();
    paintLine(painter, topLeft, nameImage(face, pixelSize, maxWidth, standIn), face, visibleText(face), pixelSize,
              nameSize(face, pixelSize, standIn).height(), maxWidth);
}

// Every face's measures of the text before go when another text is asked for: only the rows that
// show are drawn, and a new sample text makes them all be measured anew.
const std::optional<DesignMetrics> &FaceRenderer::textMeasures(const QString &face, const QString &text)
{
    if (text != m_measuredText) {
        m_measuredText = text;
        m_textMeasures.clear();
        m_texts.clear();
    }
    if (const auto known = m_textMeasures.constFind(face); known != m_textMeasures.constEnd())
        return *known;
    const auto file = m_files.constFind(face);
    return *m_textMeasures.insert(face, file != m_files.constEnd() ? m_fontFiles.measure(*file, text) : std::nullopt);
}

QSize FaceRenderer::textSize(const QString &face, const QString &text, int pixelSize, const QFont &standIn)
{
    const std::optional<DesignMetrics> &designed = textMeasures(face, text);
    if (!designed)
        return familyTextSize(face, text, pixelSize);
    const Line line = lay(*designed, designed->shown(text), pixelSize, standIn, keyOf(standIn), m_standInWidths);
    return QSize(line.width, line.height);
}

void FaceRenderer::drawText(QPainter &painter, QPoint topLeft, const QString &face, const QString &text, int pixelSize,
                            int maxWidth, const QFont &standIn)
{
    forgetRewrittenFiles();
    const int height = textSize(face, text, pixelSize, standIn).height();
    paintLine(painter, topLeft, lineImage(m_texts, textMeasures(face, text), text, face, pixelSize, maxWidth, standIn),
              face, text, pixelSize, height, maxWidth);
}

int FaceRenderer::textHeight(const QString &face, bool lacking, int pixelSize, const QFont &standIn)
{
    const std::optional<DesignMetrics> &designed = measures(face);
    if (!designed)
        return familyNameSize(face, pixelSize).height();
    Line line;
    const QFont standInAtSize = atSize(standIn, pixelSize);
    box(line, *designed, pixelSize, lacking ? &standInAtSize : nullptr);
    return line.height;
}

void FaceRenderer::paintLine(QPainter &painter, QPoint topLeft, const DrawnName *drawn, const QString &face,
                             const QString &shown, int pixelSize, int height, int maxWidth)
{
    painter.save();
    // Glyphs that reach out of their box, as a damaged font's may, are not drawn over the neighbours.
    painter.setClipRect(QRect(topLeft, QSize(maxWidth, height)), Qt::IntersectClip);
    if (drawn) {
        painter.fillRect(QRect(topLeft, drawn->coverage.size()), painter.brush());
        painter.drawImage(topLeft, coloured(drawn->coverage, painter.pen().color()));
        if (!drawn->colour.isNull())
            painter.drawImage(topLeft, drawn->colour);
    } else {
        drawFamilyText(painter, topLeft, face, shown, pixelSize, height, maxWidth);
    }
    painter.restore();
}

void FaceRenderer::drawFamilyText(QPainter &painter, QPoint topLeft, const QString &face, const QString &text,
                                  int pixelSize, int height, int maxWidth)
{
    const QFont font = familyFont(face, pixelSize);
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, maxWidth);
    painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(shown), height)), painter.brush());
    painter.setFont(font);
    painter.drawText(QPointF(topLeft) + QPointF(0, FontSize::baseline(metrics.ascent(), metrics.descent(), height)),
                     shown);
}
