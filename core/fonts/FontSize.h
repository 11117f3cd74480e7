// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Font sizes in points as the program applies them: the character height in pixels is the size
// times the screen's logical pixels per inch divided by 72, to the nearest pixel.
namespace FontSize {

// The largest character height that is drawn; larger sizes are drawn at it, so that a mistyped
// size cannot make the program render glyphs of a hundred thousand pixels.
constexpr int kMaxPixels = 1000;

// The tallest text that a face is given room for at pixelSize: three times the size, more than any
// sane face needs. A font that states a larger ascent and descent is measured at this height, so
// that it cannot push its neighbours off the screen.
constexpr int maxTextHeight(int pixelSize)
{
    return 3 * pixelSize;
}

// The baseline's distance from the top of a line of text height high in a face of that ascent
// and descent: the ascent, or its share of the height where the face states more than that height.
constexpr double baseline(double ascent, double descent, int height)
{
    return ascent + descent > height ? height * ascent / (ascent + descent) : ascent;
}

// The pixel height for a size in points. Sizes reach here without a range test: 0 stands for
// the default size defaultPixels, and a negative size is taken by its magnitude, as the font
// layers of other platforms do with a negative height.
int pixels(int points, double logicalDpi, int defaultPixels);

} // namespace FontSize
