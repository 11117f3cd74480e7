// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FontFiles.h"

#include <QCache>
#include <QSet>

typedef struct FT_LibraryRec_ *FT_Library;
typedef struct FT_FaceRec_ *FT_Face;

// Reads fonts' metrics from their files with FreeType, as Qt's font engine computes them, shapes
// text with HarfBuzz and draws it from the faces' outlines and colour glyphs. The faces used last
// stay open, their files read as they are needed (see openFontFile()).
class FreeTypeFontFiles : public FontFiles
{
public:
    FreeTypeFontFiles();
    ~FreeTypeFontFiles() override;
    FreeTypeFontFiles(const FreeTypeFontFiles &) = delete;
    FreeTypeFontFiles &operator=(const FreeTypeFontFiles &) = delete;

    // Ascent and descent from the hhea and OS/2 tables, the advances as the text is shaped, the
    // characters the face has from its character map.
    std::optional<DesignMetrics> measure(const FontFile &file, const QString &text) const override;
    std::optional<TextImage> draw(const FontFile &file, int pixelSize, const QString &text, int height, int maxWidth,
                                  Overflow overflow) const override;
    bool isFont(const QByteArray &data) const override;
    // Closes the open faces and gives the memory freed by the program back to the system.
    void release() const override;
    QSet<QString> takeChangedFiles() const override;

private:
    struct OpenFace;
    // The face when it is a scalable sfnt font without bitmap strikes or a colour font of bitmaps,
    // else nullptr.
    const OpenFace *openFace(const FontFile &file) const;

    FT_Library m_freetype = nullptr;
    mutable QCache<QString, OpenFace> m_faces;
    mutable QSet<QString> m_changed; // the files found changed since takeChangedFiles()
};
