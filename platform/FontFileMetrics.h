#pragma once

#include "platform/FaceSource.h"

#include <QString>

#include <optional>

typedef struct FT_LibraryRec_ *FT_Library;

// Reads a font's height metrics from its file with FreeType, as Qt's font engine computes them,
// in a fraction of the time that making a Qt font engine takes.
class FontFileMetrics
{
public:
    FontFileMetrics();
    ~FontFileMetrics();
    FontFileMetrics(const FontFileMetrics &) = delete;
    FontFileMetrics &operator=(const FontFileMetrics &) = delete;

    // The text height (ascent plus descent, rounded) of a scalable sfnt font at pixelSize, from
    // its hhea and OS/2 tables; nothing for other fonts or a file that cannot be read.
    std::optional<int> textHeight(const FontFile &file, int pixelSize) const;
    // The advance width of text at pixelSize, from the font's horizontal metrics; nothing where
    // textHeight() gives nothing.
    std::optional<int> textWidth(const FontFile &file, int pixelSize, const QString &text) const;

private:
    template <typename Measure> std::optional<int> withScalableFace(const FontFile &file, Measure measure) const;

    FT_Library m_freetype = nullptr;
};
