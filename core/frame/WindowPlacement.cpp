// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/frame/WindowPlacement.h"

#include <QtGlobal>

namespace WindowPlacement {

// Clamped first, so that no value overflows the rectangle's own arithmetic (right = x + width - 1).
QRect fromStored(int x, int y, int width, int height)
{
    return QRect(qBound(kMinPosition, x, kMaxPosition), qBound(kMinPosition, y, kMaxPosition),
                 qBound(1, width, kMaxSize), qBound(1, height, kMaxSize));
}

} // namespace WindowPlacement
