// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

class FontLibrary;

// Measures and draws a family's name in its own face, for the font list's rows and QuickView's
// items alike: the name (Qt::DisplayRole) stands 2 pixels in from the item's left and top edges, at
// the selector size. The view's font stands in for the characters the face lacks; while a face
// waits to be measured elsewhere, its item is given the size of its name in the stand-in, from the
// advances of its characters.
//
// A row of the list spans the list, is set apart from the next by a line in the button colour, ends
// in a favourite's mark (Qt::DecorationRole), and may show other text in its face than its name (a
// sample); an item of a menu is as wide as its name and stands on the menu's background, in the
// highlight colour while it is the view's current item.
//
// Used on the GUI thread only.
class FaceNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Look { ListRow, MenuItem };

    // library measures and draws the faces.
    FaceNameDelegate(FontLibrary &library, Look look, QObject *parent = nullptr);

    // The selector size, in pixels.
    int pixelSize() const { return m_pixelSize; }
    void setPixelSize(int pixelSize) { m_pixelSize = pixelSize; }
    // What the rows of a list show in their faces in place of their names; empty for the names.
    const QString &rowText() const { return m_rowText; }
    void setRowText(const QString &text) { m_rowText = text; }
    // Whether an item was sized from an estimate since the last call: it gets its own size once its
    // face is measured.
    bool takeEstimated() { return std::exchange(m_estimated, false); }
    // Whether a list row of size shows its family's name whole: the name and its favourite's mark
    // fit, or a row that shows other text has room for the name after it.
    bool showsNameWhole(const QModelIndex &index, QSize size, const QFont &standIn) const;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QSize nameSize(const QString &face, bool estimated, const QFont &standIn) const;
    int textHeight(const QString &face, bool estimated, const QFont &standIn) const;
    QSize estimatedSize(const QString &text, const QFont &standIn) const;
    bool textLeavesRoomForName(const QString &face, QSize size, const QFont &standIn) const;
    void paintListRow(QPainter &canvas, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintMenuItem(QPainter &canvas, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void drawName(QPainter &canvas, const QString &face, const QRect &rect, int maxWidth, const QFont &standIn) const;
    void drawText(QPainter &canvas, const QString &face, const QRect &rect, int reserved, const QFont &standIn) const;
    static void drawFavouriteMark(QPainter &canvas, const QModelIndex &index, const QRect &rect);

    FontLibrary &m_library;
    Look m_look;
    int m_pixelSize = 0;
    QString m_rowText;
    mutable bool m_estimated = false;
    mutable QFont m_estimateStandIn; // the stand-in and the size of the estimates below
    mutable int m_estimatePixelSize = 0;
    mutable QFont m_estimateFont; // the stand-in at that size
    mutable int m_estimateHeight = 0;
    mutable QHash<char32_t, int> m_advances; // of the characters estimated so far
};
