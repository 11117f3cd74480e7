// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/FontSize.h"

#include <QtGlobal>

#include <cmath>

namespace FontSize {

int pixels(int points, double logicalDpi, int defaultPixels)
{
    if (points == 0)
        return defaultPixels;
    // Widened before abs, since the lowest int has no positive counterpart.
    const double magnitude = std::abs(double(points));
    // Bounded before the cast, so a huge size cannot overflow int; 12 points at 96 dpi give 16.
    return int(qBound(1.0, std::round(magnitude * logicalDpi / 72.0), double(kMaxPixels)));
}

} // namespace FontSize
