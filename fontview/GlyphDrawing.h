// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// What a line of text in a face draws, in pixels: its outlines, each glyph's (or each layer of a
// colour glyph's) filled in its colour by the nonzero rule, as fonts mean their overlapping
// contours to be filled; and the pixels of its colour bitmap glyphs, each scaled into its place.
// Paths and pixels both, so that a PDF keeps the outlines as outlines and the colours as colours.
struct GlyphDrawing {
    struct Layer {
        QPainterPath path;
        QColor colour;
    };
    struct Image {
        QRectF rect;
        QImage pixels; // premultiplied ARGB, as large as the font stores it
    };
    QList<Layer> layers; // in the order they are drawn
    QList<Image> images;
    qreal advance = 0;        // how far the text moves on from its start, in pixels
    bool rightToLeft = false; // the text's direction, which its first strong letter sets

    // Adds a layer of path filled with colour, where the path draws anything.
    void fill(QPainterPath path, const QColor &colour);
    bool isEmpty() const { return layers.isEmpty() && images.isEmpty(); }
    QRectF boundingRect() const;
    GlyphDrawing translated(qreal dx, qreal dy) const;
    void draw(QPainter &painter) const;
};
