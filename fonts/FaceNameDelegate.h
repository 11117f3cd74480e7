#pragma once

#include <QSize>

class FontListModel;
class QFont;
class QPainter;
class QRect;

// Draws a family's name in its own face, for the font list's rows and QuickView's items alike:
// the name stands 2 pixels in from the item's left and top edges, at the selector size, on the
// painter's brush and in its pen's colour.
//
// Used on the GUI thread only.
class FaceNameDelegate
{
public:
    explicit FaceNameDelegate(const FontListModel &model) : m_model(model) {}

    // The room the row's name takes with a margin of 2 on each side. While the face waits to be
    // measured elsewhere, the name's size in standIn at the selector size stands in for it, and
    // estimated is set.
    QSize itemSize(int row, const QFont &standIn, bool *estimated = nullptr) const;
    // The width of the row's name in its own face at the selector size.
    int nameWidth(int row) const;
    // Fills rect with the painter's brush and draws the row's name, cut short with an ellipsis
    // where it is wider than maxWidth.
    void drawItem(QPainter &painter, int row, const QRect &rect, int maxWidth) const;

private:
    const FontListModel &m_model;
};
