// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>

// The fixture faces that lack letters draw a solid block for a missing glyph, as wide as 0.6 of
// their size and 0.7 high, where letters have strokes: whether an image of text at pixelSize on
// background shows one, as columns side by side each inked from top to bottom over half the size.
inline bool showsMissingGlyph(const QImage &image, const QColor &background, int pixelSize)
{
    const auto inked = [&](int x, int y) { return std::abs(qGray(image.pixel(x, y)) - qGray(background.rgb())) > 128; };
    const auto longestInk = [&](int x) {
        int longest = 0;
        for (int y = 0, run = 0; y < image.height(); ++y) {
            run = inked(x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    };
    const int tall = pixelSize / 2;
    const int wide = std::max(4, pixelSize * 3 / 10);
    for (int x = 0, columns = 0; x < image.width(); ++x) {
        columns = longestInk(x) >= tall ? columns + 1 : 0;
        if (columns >= wide)
            return true;
    }
    return false;
}
