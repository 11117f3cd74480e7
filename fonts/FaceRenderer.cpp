#include "fonts/FaceRenderer.h"

#include "core/FaceMetrics.h"
#include "core/FontSize.h"
#include "core/VisibleText.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>

namespace {

// A raw font holds its whole file and the glyphs drawn so far; the fonts of the rows on a screen
// or two fit easily. Each counts at least kMinimumCost kilobytes.
constexpr int kCachedKilobytes = 32 * 1024;
constexpr qint64 kMinimumCost = 256;

QFont familyFont(const QString &face, int pixelSize)
{
    QFont font(face);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

FaceRenderer::FaceRenderer(QHash<QString, FontFile> files, const FaceMetrics &metrics)
    : m_files(std::move(files)), m_metrics(metrics), m_fonts(kCachedKilobytes)
{
}

QRawFont FaceRenderer::rawFont(const QString &face, int pixelSize)
{
    const Key key{face, pixelSize};
    if (QRawFont *cached = m_fonts.object(key))
        return *cached;
    const auto file = m_files.constFind(face);
    if (file == m_files.constEnd() || file->index != 0)
        return {}; // QRawFont opens the first face of a file only
    auto *font = new QRawFont(file->path, pixelSize);
    const QRawFont result = *font;
    m_fonts.insert(key, font, qMax(kMinimumCost, QFileInfo(file->path).size() / 1024));
    return result;
}

// A metric of face at pixelSize: from its font file where that tells it, else by otherwise; kept
// for the next time.
template <typename FromFile, typename Otherwise>
int FaceRenderer::metric(QHash<Key, int> &cache, const QString &face, int pixelSize, FromFile fromFile,
                         Otherwise otherwise)
{
    const Key key{face, pixelSize};
    if (const auto known = cache.constFind(key); known != cache.constEnd())
        return *known;
    const auto file = m_files.constFind(face);
    const std::optional<int> told = file != m_files.constEnd() ? fromFile(*file) : std::nullopt;
    const int value = told ? *told : otherwise();
    cache.insert(key, value);
    return value;
}

int FaceRenderer::textHeight(const QString &face, int pixelSize)
{
    const int height = metric(
        m_heights, face, pixelSize, [&](const FontFile &file) { return m_metrics.textHeight(file, pixelSize); },
        [&] {
            const QRawFont raw = rawFont(face, pixelSize);
            return raw.isValid() ? qRound(raw.ascent() + raw.descent())
                                 : QFontMetrics(familyFont(face, pixelSize)).height();
        });
    return qMin(height, FontSize::maxTextHeight(pixelSize));
}

int FaceRenderer::nameWidth(const QString &face, int pixelSize)
{
    // The name is made visible only when its width is not known yet: QuickView asks for every
    // face at every opening.
    return metric(
        m_nameWidths, face, pixelSize,
        [&](const FontFile &file) { return m_metrics.textWidth(file, pixelSize, visibleText(face)); },
        [&] { return QFontMetrics(familyFont(face, pixelSize)).horizontalAdvance(visibleText(face)); });
}

void FaceRenderer::drawName(QPainter &painter, QPoint topLeft, const QString &face, int pixelSize, int maxWidth)
{
    const QString name = visibleText(face);
    const int height = textHeight(face, pixelSize);
    painter.save();
    // Glyphs that reach out of their box, as a damaged font's may, are not drawn over the neighbours.
    painter.setClipRect(QRect(topLeft, QSize(maxWidth, height)), Qt::IntersectClip);
    const QRawFont raw = rawFont(face, pixelSize);
    if (raw.isValid())
        drawRawName(painter, topLeft, raw, name, height, maxWidth);
    else
        drawFamilyName(painter, topLeft, face, pixelSize, name, height, maxWidth);
    painter.restore();
}

namespace {

// The baseline's distance from the top of text height high: the ascent, or its share of the height
// where the font states more than that height.
qreal baseline(qreal ascent, qreal descent, int height)
{
    return ascent + descent > height ? height * ascent / (ascent + descent) : ascent;
}

} // namespace

void FaceRenderer::drawRawName(QPainter &painter, QPoint topLeft, const QRawFont &raw, const QString &name, int height,
                               int maxWidth)
{
    QList<quint32> glyphs = raw.glyphIndexesForString(name);
    QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    qreal width = 0;
    for (const QPointF &advance : std::as_const(advances))
        width += advance.x();
    if (width > maxWidth) {
        // As many glyphs as leave room for the ellipsis.
        const QList<quint32> ellipsis = raw.glyphIndexesForString(QStringLiteral("\u2026"));
        qreal room = maxWidth - raw.advancesForGlyphIndexes(ellipsis).value(0).x();
        qsizetype kept = 0;
        for (; kept < advances.size() && advances[kept].x() <= room; ++kept)
            room -= advances[kept].x();
        glyphs = glyphs.first(kept) + ellipsis;
        advances = raw.advancesForGlyphIndexes(glyphs);
    }
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QPointF pen;
    for (const QPointF &advance : std::as_const(advances)) {
        positions.append(pen);
        pen += advance;
    }
    painter.fillRect(QRectF(topLeft, QSizeF(pen.x(), height)), painter.brush());
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(topLeft) + QPointF(0, baseline(raw.ascent(), raw.descent(), height)), run);
}

void FaceRenderer::drawFamilyName(QPainter &painter, QPoint topLeft, const QString &face, int pixelSize,
                                  const QString &name, int height, int maxWidth)
{
    const QFont font = familyFont(face, pixelSize);
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(name, Qt::ElideRight, maxWidth);
    painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(shown), height)), painter.brush());
    painter.setFont(font);
    painter.drawText(QPointF(topLeft) + QPointF(0, baseline(metrics.ascent(), metrics.descent(), height)), shown);
}
