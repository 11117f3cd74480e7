// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// Text that reads on its background, after the contrast of WCAG 2 (the ratio of the two colours'
// relative luminances, each plus 0.05, from 1:1 to 21:1; 4.5:1 is the least for text).
//
// The program's fixed colours (black sample text, blue and red links, black pictures) were chosen
// for a light palette; under a dark one (qt6ct's and KDE's dark schemes, Fusion's dark palette)
// they would not read.
namespace Contrast {

constexpr double kLeastForText = 4.5;

double ratio(const QColor &a, const QColor &b);
// colour, which may be translucent, as it shows on background.
QColor over(const QColor &colour, const QColor &background);
// Whether light text reads better on background than dark text.
bool isDark(const QColor &background);
// The colour to draw text of colour wanted in on background: wanted on a light background, for
// which it was chosen, and on a dark one where it reads; else fallback, where it is valid and reads;
// else wanted made lighter, its hue kept, until it reads.
QColor legible(const QColor &wanted, const QColor &background, const QColor &fallback = QColor());

} // namespace Contrast
