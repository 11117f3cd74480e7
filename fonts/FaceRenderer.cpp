// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts/FaceRenderer.h"

#include "core/fonts/FontSize.h"
#include "core/text/VisibleText.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The drawn names of a few screens of rows; a name of 14 px takes about 5 KB.
constexpr qsizetype kCachedNameBytes = 4 * 1024 * 1024;

QFont familyFont(const QString &face, int pixelSize)
{
    QFont font(face);
    font.setPixelSize(pixelSize);
    return font;
}

// The value kept under key, or compute()'s kept there now.
template <typename Key, typename Compute> int remembered(QHash<Key, int> &cache, const Key &key, Compute compute)
{
    if (const auto known = cache.constFind(key); known != cache.constEnd())
        return *known;
    return *cache.insert(key, compute());
}

// The coverage image in colour.
QImage coloured(const QImage &coverage, const QColor &colour)
{
    QImage image(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, coverage);
    return image;
}

} // namespace

FaceRenderer::FaceRenderer(QHash<QString, FontFile> files, const FontFiles &fontFiles)
    : m_files(std::move(files)), m_fontFiles(fontFiles), m_names(kCachedNameBytes)
{
}

void FaceRenderer::addMeasures(const FaceMeasures &measures)
{
    m_measures.insert(measures);
}

void FaceRenderer::release()
{
    m_names.clear();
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

int FaceRenderer::textHeight(const QString &face, int pixelSize)
{
    const std::optional<DesignMetrics> &designed = measures(face);
    const int height = designed ? designed->heightAt(pixelSize)
                                : remembered(m_familyHeights, Key{face, pixelSize, 0},
                                             [&] { return QFontMetrics(familyFont(face, pixelSize)).height(); });
    return qMin(height, FontSize::maxTextHeight(pixelSize));
}

int FaceRenderer::nameWidth(const QString &face, int pixelSize)
{
    const std::optional<DesignMetrics> &designed = measures(face);
    return designed ? designed->advanceAt(pixelSize) : remembered(m_familyNameWidths, Key{face, pixelSize, 0}, [&] {
        return QFontMetrics(familyFont(face, pixelSize)).horizontalAdvance(visibleText(face));
    });
}

const QImage *FaceRenderer::nameImage(const QString &face, int pixelSize, int height, int maxWidth)
{
    if (!measures(face))
        return nullptr;
    const Key key{face, pixelSize, maxWidth};
    if (const QImage *drawn = m_names.object(key))
        return drawn;
    const std::optional<TextImage> text =
        m_fontFiles.draw(m_files.value(face), pixelSize, visibleText(face), height, maxWidth);
    if (!text)
        return nullptr;
    auto *image = new QImage(text->width, text->height, QImage::Format_Alpha8);
    for (int row = 0; row < text->height; ++row)
        std::copy_n(text->coverage.constData() + qptrdiff(row) * text->width, text->width, image->scanLine(row));
    m_names.insert(key, image, qMax<qsizetype>(1, image->sizeInBytes()));
    return m_names.object(key);
}

void FaceRenderer::drawName(QPainter &painter, QPoint topLeft, const QString &face, int pixelSize, int maxWidth)
{
    const int height = textHeight(face, pixelSize);
    painter.save();
    // Glyphs that reach out of their box, as a damaged font's may, are not drawn over the neighbours.
    painter.setClipRect(QRect(topLeft, QSize(maxWidth, height)), Qt::IntersectClip);
    if (const QImage *image = nameImage(face, pixelSize, height, maxWidth)) {
        painter.fillRect(QRect(topLeft, image->size()), painter.brush());
        painter.drawImage(topLeft, coloured(*image, painter.pen().color()));
    } else {
        drawFamilyName(painter, topLeft, face, pixelSize, visibleText(face), height, maxWidth);
    }
    painter.restore();
}

void FaceRenderer::drawFamilyName(QPainter &painter, QPoint topLeft, const QString &face, int pixelSize,
                                  const QString &name, int height, int maxWidth)
{
    const QFont font = familyFont(face, pixelSize);
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(name, Qt::ElideRight, maxWidth);
    painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(shown), height)), painter.brush());
    painter.setFont(font);
    painter.drawText(QPointF(topLeft) + QPointF(0, FontSize::baseline(metrics.ascent(), metrics.descent(), height)),
                     shown);
}
