#pragma once

#include "core/FaceMetrics.h"

typedef struct FT_LibraryRec_ *FT_Library;

// Reads a font's metrics from its file with FreeType, as Qt's font engine computes them.
class FontFileMetrics : public FaceMetrics
{
public:
    FontFileMetrics();
    ~FontFileMetrics() override;
    FontFileMetrics(const FontFileMetrics &) = delete;
    FontFileMetrics &operator=(const FontFileMetrics &) = delete;

    // From the hhea and OS/2 tables.
    std::optional<int> textHeight(const FontFile &file, int pixelSize) const override;
    // From the horizontal metrics.
    std::optional<int> textWidth(const FontFile &file, int pixelSize, const QString &text) const override;

private:
    template <typename Measure> std::optional<int> withScalableFace(const FontFile &file, Measure measure) const;

    FT_Library m_freetype = nullptr;
};
