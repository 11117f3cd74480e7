// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

// Where a window can stand: the X window system holds a window's position as two 16-bit numbers
// and its size up to 32767 pixels a side.
namespace WindowPlacement {

constexpr int kMinPosition = -32768;
constexpr int kMaxPosition = 32767;
constexpr int kMaxSize = 32767;

// The rectangle of a stored position and size, each value taken as it is where the window system
// can hold it and brought to its nearest limit where not; a size below 1 becomes 1.
QRect fromStored(int x, int y, int width, int height);

} // namespace WindowPlacement
