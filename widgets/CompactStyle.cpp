// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/CompactStyle.h"

// Answers 0 for PM_TabBarTabHSpace and passes each other metric on to the Fusion style underneath,
// unchanged.
CompactStyle::CompactStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

int CompactStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_TabBarTabHSpace)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
