// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fontview/GlyphDrawing.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
class TextShaper;

// The faces of one font file, read with FreeType: every face of a collection and every named
// instance of a variable font, each with its names and its glyphs as outlines, colour layers or
// colour bitmaps, or as the pixels of a bitmap font's strikes; the first kMostFaces of them where
// the file holds more. Text is shaped with HarfBuzz, as every program draws it.
class FontFaces
{
    Q_DECLARE_TR_FUNCTIONS(FontFaces)

public:
    // Each face read and laid out costs the viewer up to a megabyte, and a collection may hold 65,535
    // faces, each with as many named instances: a sheet of more faces than this is read by nobody.
    static constexpr int kMostFaces = 100;

    struct Face {
        FT_FaceRec_ *ft = nullptr;
        QString fullName;
        QString version;
        QString copyright;
        QString designer;
        QString license;   // its first paragraph
        bool named = true; // false: its names could not be read, and the file's name stands in
    };

    // The faces of the file at path, or none with the reason in error.
    static std::unique_ptr<FontFaces> open(const QString &path, QString *error);
    ~FontFaces();
    FontFaces(const FontFaces &) = delete;
    FontFaces &operator=(const FontFaces &) = delete;

    const QList<Face> &faces() const { return m_faces; }
    // The file's bytes as they were read, which every face shows.
    const QByteArray &bytes() const { return m_bytes; }
    // How many faces of the file were left out of faces(): the faces of a collection past the last
    // one read, and the named instances of that face past the last one read. The named instances
    // of the faces left out are not counted, for that would mean reading those faces.
    long leftOut() const { return m_leftOut; }
    // The first face of that full name, or -1.
    int find(const QString &fullName) const;

    // Whether the sheet can draw the face at any size: its glyphs are outlines, or colour bitmaps,
    // which are scaled.
    bool drawsAtAnySize(int face) const;
    // The pixel sizes of a bitmap face's strikes, the only sizes it can be drawn at, smallest first.
    QList<int> strikes(int face) const;
    // Whether every glyph of the visible characters of text that the face has can be read and draws
    // something: a damaged file lists characters whose glyphs are cut off or broken.
    bool readsGlyphs(int face, const QString &text) const;
    // The characters of text that the face has glyphs for.
    QString covered(int face, const QString &text) const;
    // Up to count characters of the face's own script, as a sample of a face without Latin letters.
    QString scriptSample(int face, int count) const;
    // Lines of the ideographs, kana and hangul of a CJK face; none for another face.
    QStringList cjkLines(int face) const;
    // The height of a line of the face at pixelSize, and the distance of its baseline from the top.
    qreal lineHeight(int face, qreal pixelSize, qreal *ascent) const;
    // text in the face at pixelSize, the baseline's start at (0, 0): shaped, with the font's
    // kerning, ligatures, contextual forms and marks, in the bidirectional order, colour glyphs in
    // their colours. A bitmap face draws each character's pixels as squares, side by side, at the
    // sizes of its strikes, and nothing at any other.
    GlyphDrawing textDrawing(int face, const QString &text, qreal pixelSize) const;

private:
    FontFaces();
    bool read(QString *error);
    int openFace(long faceIndex, FT_FaceRec_ **face) const;
    bool isDefaultInstanceAt(long index, long instance) const;
    bool addFace(long index, QString *error);
    void appendFace(FT_FaceRec_ *face, bool fromNameTable);

    QString m_path;
    QByteArray m_bytes; // the whole file, as it was read
    FT_LibraryRec_ *m_library = nullptr;
    QList<Face> m_faces;
    std::vector<std::unique_ptr<TextShaper>> m_shapers; // for each face that draws at any size
    long m_leftOut = 0;
};
