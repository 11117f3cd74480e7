// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FaceSource.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cmath>
#include <optional>

// A face's measures in its design units, from which the measures at every pixel size follow.
struct DesignMetrics {
    int unitsPerEm = 0;
    double ascent = 0;  // above the baseline
    double descent = 0; // below the baseline, positive
    qint64 advance = 0; // the advance width of the measured text

    // The text height at pixelSize (ascent plus descent, rounded, as the toolkit's font metrics
    // give it).
    int heightAt(int pixelSize) const { return int(std::lround((ascent + descent) * pixelSize / unitsPerEm)); }
    // The measured text's advance width at pixelSize.
    int advanceAt(int pixelSize) const { return int(std::lround(double(advance) * pixelSize / unitsPerEm)); }
    bool operator==(const DesignMetrics &) const = default;
};

// Faces by name with their design metrics and the advance of their visible names, or nothing for a
// face without a usable file.
using FaceMeasures = QHash<QString, std::optional<DesignMetrics>>;

// A line of text drawn in a face: one coverage byte per pixel, row after row.
struct TextImage {
    int width = 0;
    int height = 0;
    QByteArray coverage;
};

// Measures and draws text straight from a font's file: a fraction of the time that asking the
// toolkit for a font takes, which counts when thousands of faces are listed. Only scalable sfnt
// fonts without bitmap strikes are read; for others, and for files that cannot be read, the
// answer is nothing. An object serves one thread.
class FontFiles
{
public:
    virtual ~FontFiles() = default;

    // The face's design metrics with the advance width of text.
    virtual std::optional<DesignMetrics> measure(const FontFile &file, const QString &text) const = 0;
    // text in the face at pixelSize, height pixels high with its baseline where the face's ascent
    // and descent put it in that height; cut short with an ellipsis where it is wider than
    // maxWidth.
    virtual std::optional<TextImage> draw(const FontFile &file, int pixelSize, const QString &text, int height,
                                          int maxWidth) const = 0;
    // Gives back what it holds for the faces used lately, and what the program has freed, to the
    // system.
    virtual void release() const = 0;
};
