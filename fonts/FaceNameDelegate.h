// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QSize>

#include <functional>

class FontLibrary;
class FontListModel;
class QBrush;
class QPainter;
class QRect;

// Measures and draws a family's name in its own face, for the font list's rows and QuickView's
// items alike, from the rows of the font list model: the name stands 2 pixels in from the item's
// left and top edges, at the selector size, on the painter's brush and in its pen's colour. The
// stand-in font, the font of the list or the menu, draws the characters the face lacks; while a
// face waits to be measured elsewhere, its item is given the size of its name in the stand-in, from
// the advances of its characters.
//
// Used on the GUI thread only.
class FaceNameDelegate
{
public:
    // model holds the rows; library measures and draws their faces; pixelSize gives the selector
    // size that names are drawn at in their own faces, read afresh at every use.
    FaceNameDelegate(const FontListModel &model, FontLibrary &library, std::function<int()> pixelSize);

    int pixelSize() const { return m_pixelSize(); }
    // The height of a row of the font list; estimated tells whether it stands in for the face's.
    void ltbFontsMeasureItem(int index, int &height, const QFont &standIn, bool &estimated) const;
    // How wide a row of the font list draws its name whole, with its margins.
    int ltbFontsNameWidth(int index, const QFont &standIn) const;
    // A row of the font list that shows other text in its face than its name (a sample): its height,
    // from the face's measures and whether the face has the text's characters, without a file read;
    // and the row painted as ltbFontsDrawItem() paints a name, with the family's name after the text,
    // in the stand-in, where the row has room for it before the reserved pixels at its end.
    void ltbFontsMeasureText(int index, const QString &text, int &height, const QFont &standIn, bool &estimated) const;
    void ltbFontsDrawText(QPainter &canvas, int index, const QString &text, const QRect &rect, int reserved,
                          const QFont &standIn, const QBrush &separator) const;
    // Whether a row of size that shows text has room for the family's name after it.
    bool ltbFontsTextLeavesRoomForName(int index, const QString &text, QSize size, const QFont &standIn) const;
    // Paints a row of the font list: its name, cut short past maxWidth, and a line in the
    // separator's colour on the row's bottom pixel row, which sets it apart from the next.
    void ltbFontsDrawItem(QPainter &canvas, int index, const QRect &rect, int maxWidth, const QFont &standIn,
                          const QBrush &separator) const;
    // The size of an item of QuickView at pixelSize, the selector size, at most maxWidth wide;
    // estimated tells whether it stands in for the face's.
    void QuickViewMeasureItem(int index, int pixelSize, int &width, int &height, const QFont &standIn, int maxWidth,
                              bool &estimated) const;
    // Paints an item of QuickView. Only a name wider than maxWidth, whose item maxWidth bounds, is
    // cut short, at the item's edge; the measured and the drawn width of other names may differ by
    // a pixel or two.
    void QuickViewDrawItem(QPainter &canvas, int index, const QRect &rect, int maxWidth, const QFont &standIn) const;

private:
    QSize itemSize(int index, int pixelSize, const QFont &standIn, bool &estimated) const;
    QSize estimatedSize(const QString &text, const QFont &standIn, int pixelSize) const;
    void drawName(QPainter &canvas, int index, const QRect &rect, int maxWidth, const QFont &standIn) const;

    const FontListModel &m_model;
    FontLibrary &m_library;
    std::function<int()> m_pixelSize;
    mutable QFont m_estimateStandIn; // the stand-in and the size of the estimates below
    mutable int m_estimatePixelSize = 0;
    mutable QFont m_estimateFont; // the stand-in at that size
    mutable int m_estimateHeight = 0;
    mutable QHash<char32_t, int> m_advances; // of the characters estimated so far
};
