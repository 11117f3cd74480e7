// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/frame/FrameGeometry.h"

#include <QRect>

// Where the window roller's button stands in a window's caption bar, and how much of a rolled-up
// window stays visible, by the window's border style and caption buttons.
namespace RollerGeometry {

using FrameGeometry::BorderIcons;
using FrameGeometry::BorderStyle;

// The button left of the system's caption buttons, with its left and right edges measured from
// the window's right edge (so both are negative) and its top and bottom from the window's top.
// Empty for a window without a caption.
QRect buttonOffsets(int windowWidth, BorderStyle style, BorderIcons icons);

// The button in window coordinates, for a window windowWidth wide.
QRect buttonRect(const QRect &offsets, int windowWidth);

// The rows a rolled-up window keeps: its caption, its top frame, three rows and remainHeight more.
int rolledHeight(BorderStyle style, int remainHeight);

} // namespace RollerGeometry
