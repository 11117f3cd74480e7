// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QPainterPath>
#include <QString>

#include <memory>

struct FT_FaceRec_;
struct FT_LibraryRec_;

// The faces of one font file, read with FreeType: every face of a collection and every named
// instance of a variable font, each with its names and its glyphs as outlines, or as the pixels of
// a bitmap font's strikes; the first kMostFaces of them where the file holds more.
class FontFaces
{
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
    // How many faces of the file were left out of faces(): the faces of a collection past the last
    // one read, and the named instances of that face past the last one read. The named instances
    // of the faces left out are not counted, for that would mean reading those faces.
    long leftOut() const { return m_leftOut; }
    // The first face of that full name, or -1.
    int find(const QString &fullName) const;

    // Whether the face's glyphs are outlines, which the sheet can draw at any size.
    bool hasOutlines(int face) const;
    // The pixel sizes of a bitmap face's strikes, the only sizes it can be drawn at, smallest first.
    QList<int> strikes(int face) const;
    // Whether every glyph of the visible characters of text that the face has can be read and draws
    // something: a damaged file lists characters whose glyphs are cut off or broken.
    bool readsGlyphs(int face, const QString &text) const;
    // The characters of text that the face has glyphs for.
    QString covered(int face, const QString &text) const;
    // Up to count characters of the face's own script, as a sample of a face without Latin letters.
    QString scriptSample(int face, int count) const;
    // The height of a line of the face at pixelSize, and the distance of its baseline from the top.
    qreal lineHeight(int face, qreal pixelSize, qreal *ascent) const;
    // text in the face at pixelSize, the baseline's start at (0, 0): each character's glyph side by
    // side, by its advance and the font's kerning. A bitmap face draws its pixels as squares at the
    // sizes of its strikes, and nothing at any other.
    QPainterPath textPath(int face, const QString &text, qreal pixelSize) const;

private:
    FontFaces() = default;
    bool map(QString *error);
    int openFace(long faceIndex, FT_FaceRec_ **face) const;
    bool isDefaultInstanceAt(long index, long instance) const;
    bool addFace(long index, QString *error);
    void appendFace(FT_FaceRec_ *face, bool fromNameTable);

    QString m_path;
    QFile m_file;
    QByteArrayView m_bytes; // the whole file, mapped
    FT_LibraryRec_ *m_library = nullptr;
    QList<Face> m_faces;
    long m_leftOut = 0;
};
