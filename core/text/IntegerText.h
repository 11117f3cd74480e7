// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <optional>

// The integer form that every size field of the program accepts: optional leading blanks, then
// either an optional sign and decimal digits within the signed 32-bit range, or a hexadecimal
// prefix ("$", "x", "X", "0x", "0X") and at most 32 bits of hexadecimal digits. Nothing may
// follow, and no range test is made.
std::optional<qint32> integerFromText(QStringView text);

// The integer of text, or fallback when text is not an integer.
qint32 integerOrDefault(QStringView text, qint32 fallback);
