// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// Fusion with the tighter tabs of a narrow window: the page captions carry their own blanks, so
// the tabs need little padding of their own to fit the window's designed width.
class CompactStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CompactStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
