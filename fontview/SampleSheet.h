// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontview/GlyphDrawing.h"

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class FontFaces;
class QPagedPaintDevice;
class QPainter;

// The sample sheet of a font file, for the screen and for paper alike: for each face its names,
// version, copyright, designer, license and file, its alphabet, digits and punctuation (or the
// letters or symbols of its own script), the ideographs, kana and hangul of a CJK face, and a
// waterfall of sizes, and what of the face could not be read. It is laid out for a width in pixels, as lines that are
// drawn one by one.
class SampleSheet
{
    Q_DECLARE_TR_FUNCTIONS(SampleSheet)

public:
    struct Line {
        QRectF rect = {};
        QString text = {}; // a line of the sheet's own text, in font
        QFont font = {};
        GlyphDrawing glyphs = {}; // or a sample in the face's glyphs, placed within rect
        bool rule = false;        // or a rule across the sheet between two faces
    };

    // shown: the faces of the sheet, in their order; every face of the file, in its order, when
    // empty.
    SampleSheet(const FontFaces &faces, const QString &path, QList<int> shown = {});

    QList<Line> layout(qreal width) const;
    static void draw(QPainter &painter, const Line &line);
    // Prints the sheet on a printer or into a PDF file, as wide as the page, and never a line across
    // two pages; false when the printing could not be started.
    bool print(QPagedPaintDevice &paper) const;

private:
    void layoutFace(int face, qreal width, QList<Line> &lines, qreal &top) const;
    void addWaterfall(int face, const QList<int> &sizes, const QStringList &texts, qreal width, QList<Line> &lines,
                      qreal &top) const;
    void addText(const QString &text, const QFont &font, qreal left, qreal width, QList<Line> &lines, qreal &top) const;
    void addSample(int face, const QString &text, qreal pixelSize, qreal left, qreal width, QList<Line> &lines,
                   qreal &top) const;

    const FontFaces &m_faces;
    QString m_path;
    QList<int> m_shown;
};
