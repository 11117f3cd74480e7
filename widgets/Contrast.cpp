// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Contrast.h"

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

// WCAG 2's relative luminance: each sRGB channel made linear, weighted by how bright it looks.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black has luminance 0 and white 1.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

bool reads(const QColor &text, const QColor &background)
{
    return ratio(text, background) >= kLeastForText;
}

} // namespace

double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter; black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor over(const QColor &colour, const QColor &background)
{
    const double a = colour.alphaF();
    const auto mix = [a](double top, double below) { return top * a + below * (1 - a); };
    // The result is opaque, and the background's own alpha is not looked at.
    return QColor::fromRgbF(float(mix(colour.redF(), background.redF())),
                            float(mix(colour.greenF(), background.greenF())),
                            float(mix(colour.blueF(), background.blueF())));
}

bool isDark(const QColor &background)
{
    return ratio(Qt::white, background) > ratio(Qt::black, background);
}

QColor legible(const QColor &wanted, const QColor &background, const QColor &fallback)
{
    if (!isDark(background) || reads(wanted, background))
        return wanted;
    if (fallback.isValid() && reads(fallback, background))
        return fallback;
    // Lighter in steps of about 1 % of HSL lightness: white reads on every dark background.
    QColor lighter = wanted.toHsl();
    // The loop ends at white at the latest. A background counts as dark only while its luminance
    // plus 0.05 is below the square root of 1.05 × 0.05, about 0.229, and there white still has a
    // contrast of about 4.58, just above the 4.5 needed.
    while (!reads(lighter, background) && lighter.lightness() < 255)
        lighter.setHsl(lighter.hslHue(), lighter.hslSaturation(), std::min(255, lighter.lightness() + 3));
    return lighter.toRgb();
}

} // namespace Contrast
