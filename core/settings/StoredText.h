// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The text forms of the stored control states.
namespace StoredText {

// text without the blanks and control characters at its two ends.
QString trimmed(const QString &text);

// "True" or "False", in this letter case.
QString fromBoolean(bool value);
// true for "True" and false for "False", in any letter case; nothing for any other text.
std::optional<bool> toBoolean(const QString &text);

QString fromInteger(qint32 value);
// The integer of text in the form every size field takes; 0 for a text that is not one.
qint32 toInteger(const QString &text);

} // namespace StoredText
