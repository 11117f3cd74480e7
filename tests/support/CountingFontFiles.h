// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FontFiles.h"

#include <atomic>

// Font files that a scalable face's file is: any file but a .pcf one, each face 1000 units per em
// with an ascent of 800 and a descent of 200, each character 500 units wide. Counts its
// measurements, from any thread.
class CountingFontFiles : public FontFiles
{
public:
    std::optional<DesignMetrics> measure(const FontFile &file, const QString &text) const override
    {
        ++measured;
        if (file.path.endsWith(QStringLiteral(".pcf")))
            return std::nullopt;
        return DesignMetrics{1000, 800, 200, text.size() * 500};
    }
    std::optional<TextImage> draw(const FontFile &, int, const QString &, int, int, Overflow) const override
    {
        return {};
    }
    bool isFont(const QByteArray &) const override { return true; }
    void release() const override {}

    mutable std::atomic<int> measured = 0;
};
