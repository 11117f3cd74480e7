// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sizes of the window frame, in logical pixels.
namespace SystemMetrics {
constexpr int SM_CXFRAME = 4;
constexpr int SM_CYFRAME = 4;
constexpr int SM_CXDLGFRAME = 3;
constexpr int SM_CYDLGFRAME = 3;
constexpr int SM_CYCAPTION = 19;
constexpr int SM_CXSIZE = 18;
constexpr int SM_CYSIZE = 18;
constexpr int SM_CXSMSIZE = 12;
constexpr int SM_CYSMSIZE = 14;
} // namespace SystemMetrics
