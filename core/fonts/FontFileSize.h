// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The largest font file read whole, to be shown or installed: the largest fonts in use
// (collections of CJK faces) are tens of megabytes.
constexpr qint64 kMaxFontFileBytes = qint64(512) << 20;
