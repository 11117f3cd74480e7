// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontview/GlyphDrawing.h"

#include <QPainter>

void GlyphDrawing::fill(QPainterPath path, const QColor &colour)
{
    if (path.isEmpty())
        return;
    path.setFillRule(Qt::WindingFill);
    layers.append({path, colour});
}

QRectF GlyphDrawing::boundingRect() const
{
    QRectF bounds;
    for (const Layer &layer : layers)
        bounds |= layer.path.boundingRect();
    for (const Image &image : images)
        bounds |= image.rect;
    return bounds;
}

GlyphDrawing GlyphDrawing::translated(qreal dx, qreal dy) const
{
    GlyphDrawing moved = *this;
    for (Layer &layer : moved.layers)
        layer.path.translate(dx, dy);
    for (Image &image : moved.images)
        image.rect.translate(dx, dy);
    return moved;
}

// An image is drawn from pixels scaled down smoothly to the size it takes on the device, where
// that is smaller than the font's: a painter's own scaling of a large image to a small place
// picks pixels here and there. Paper takes the font's pixels whole.
void GlyphDrawing::draw(QPainter &painter) const
{
    for (const Layer &layer : layers)
        painter.fillPath(layer.path, layer.colour);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Image &image : images) {
        const QSizeF mapped = painter.transform().mapRect(image.rect).size() * painter.device()->devicePixelRatioF();
        const QSize onDevice = mapped.toSize().expandedTo(QSize(1, 1));
        const bool smaller = onDevice.width() < image.pixels.width() && onDevice.height() < image.pixels.height();
        painter.drawImage(image.rect,
                          smaller ? image.pixels.scaled(onDevice, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  : image.pixels);
    }
}
