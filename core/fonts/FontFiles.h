// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FaceSource.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <cmath>
#include <optional>

// A stretch of the text a face shows, drawn in the face or, where the face has no glyphs for its
// characters, in a stand-in font.
struct TextRun {
    int length = 0; // in UTF-16 code units
    bool inFace = true;
    qint64 advance = 0; // in the face's design units, for a run drawn in the face, as it is shaped
    int start = 0;      // where the run starts in the shown text, in UTF-16 code units
    bool operator==(const TextRun &) const = default;
};

// A face's measures in its design units, from which the measures at every pixel size follow, and
// how it shows the measured text.
struct DesignMetrics {
    int unitsPerEm = 0;
    double ascent = 0;  // above the baseline
    double descent = 0; // below the baseline, positive
    qint64 advance = 0; // the advance width of what the face draws of the shown text
    // The shown text in runs, where the face lacks some of its characters, in the order they are
    // drawn from left to right, which for right-to-left text is not the text's; none where the face
    // has them all and draws the whole text.
    QList<TextRun> runs = {};
    // Where the face has none of the measured text's letters: a few characters of its own script,
    // which the shown text has after the measured text and a space.
    QString sample = {};

    // The text height at pixelSize (ascent plus descent, rounded, as the toolkit's font metrics
    // give it).
    int heightAt(int pixelSize) const { return int(std::lround((ascent + descent) * pixelSize / unitsPerEm)); }
    // An advance in design units at pixelSize.
    int advanceAt(qint64 designAdvance, int pixelSize) const
    {
        return int(std::lround(double(designAdvance) * pixelSize / unitsPerEm));
    }
    // The whole shown text's advance at pixelSize, where the face draws it all.
    int advanceAt(int pixelSize) const { return advanceAt(advance, pixelSize); }
    // What the face shows for the measured text.
    QString shown(const QString &measured) const { return sample.isEmpty() ? measured : measured + u' ' + sample; }
    bool operator==(const DesignMetrics &) const = default;
};

// Faces by name with their design metrics and the advance of their visible names, or nothing for a
// face without a usable file.
using FaceMeasures = QHash<QString, std::optional<DesignMetrics>>;

// A line of text drawn in a face: one coverage byte per pixel, row after row, for the glyphs drawn
// in the text's colour; and where the face has colour glyphs, their pixels apart, in premultiplied
// ARGB, four bytes a pixel in the machine's order, row after row.
struct TextImage {
    int width = 0;
    int height = 0;
    QByteArray coverage;
    QByteArray colour = {}; // empty where the text has no colour glyph
};

// Measures and draws text straight from a font's file: a fraction of the time that asking the
// toolkit for a font takes, which counts when thousands of faces are listed. Text is shaped as
// every program draws it, in the bidirectional order. Only scalable sfnt fonts without bitmap
// strikes, and colour fonts of bitmaps, are read; for others, and for files that cannot be read,
// the answer is nothing. An object serves one thread, but for isFont().
class FontFiles
{
public:
    virtual ~FontFiles() = default;

    // The face's design metrics with how it shows text: the characters it has glyphs for in the
    // face, the others in a stand-in, and where it has none of text's letters, a sample of its own
    // script after them.
    virtual std::optional<DesignMetrics> measure(const FontFile &file, const QString &text) const = 0;
    // What becomes of text wider than the width it is given.
    enum class Overflow {
        Ellipsis, // cut short with the face's ellipsis
        Cut,      // only the glyphs that fit
    };
    // text in the face at pixelSize, height pixels high with its baseline where the face's ascent
    // and descent put it in that height, and no wider than maxWidth.
    virtual std::optional<TextImage> draw(const FontFile &file, int pixelSize, const QString &text, int height,
                                          int maxWidth, Overflow overflow) const = 0;
    // Whether data is a font file, of any kind the font library reads. Any thread.
    virtual bool isFont(const QByteArray &data) const = 0;
    // Gives back what it holds for the faces used lately, and what the program has freed, to the
    // system.
    virtual void release() const = 0;
    // The files that were found changed (rewritten, cut short, replaced or removed) since they were
    // first read, since the last call: what was measured of their faces no longer holds.
    virtual QSet<QString> takeChangedFiles() const { return {}; }
};
