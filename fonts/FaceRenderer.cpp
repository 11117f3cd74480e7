#include "fonts/FaceRenderer.h"

#include "core/FaceMetrics.h"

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
    return metric(
        m_heights, face, pixelSize, [&](const FontFile &file) { return m_metrics.textHeight(file, pixelSize); },
        [&] {
            const QRawFont raw = rawFont(face, pixelSize);
            return raw.isValid() ? qRound(raw.ascent() + raw.descent())
                                 : QFontMetrics(familyFont(face, pixelSize)).height();
        });
}

int FaceRenderer::nameWidth(const QString &face, int pixelSize)
{
    return metric(
        m_nameWidths, face, pixelSize, [&](const FontFile &file) { return m_metrics.textWidth(file, pixelSize, face); },
        [&] { return QFontMetrics(familyFont(face, pixelSize)).horizontalAdvance(face); });
}

void FaceRenderer::drawText(QPainter &painter, QPoint topLeft, const QString &face, int pixelSize, const QString &text)
{
    const QRawFont raw = rawFont(face, pixelSize);
    if (!raw.isValid()) {
        const QFont font = familyFont(face, pixelSize);
        const QFontMetrics metrics(font);
        painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())), painter.brush());
        painter.setFont(font);
        painter.drawText(topLeft + QPoint(0, metrics.ascent()), text);
        return;
    }
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QPointF pen;
    for (const QPointF &advance : advances) {
        positions.append(pen);
        pen += advance;
    }
    painter.fillRect(QRectF(topLeft, QSizeF(pen.x(), textHeight(face, pixelSize))), painter.brush());
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(QPointF(topLeft) + QPointF(0, raw.ascent()), run);
}
