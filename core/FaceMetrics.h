#pragma once

#include "core/FaceSource.h"

#include <QString>

#include <optional>

// Measures of text in a font, read from its file: a fraction of the time that asking the toolkit
// for a font takes, which counts when thousands of faces are listed.
class FaceMetrics
{
public:
    virtual ~FaceMetrics() = default;

    // The text height (ascent plus descent, rounded, as the toolkit's font metrics give it) of a
    // scalable sfnt font at pixelSize; nothing for other fonts or a file that cannot be read.
    virtual std::optional<int> textHeight(const FontFile &file, int pixelSize) const = 0;
    // The advance width of text at pixelSize; nothing where textHeight() gives nothing.
    virtual std::optional<int> textWidth(const FontFile &file, int pixelSize, const QString &text) const = 0;
};
