// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/VisibleText.h"

#include <algorithm>

namespace {

constexpr char16_t kControlPictures = 0x2400; // "Control Pictures": U+2400 + code for C0
// DEL needs its own constant, as the C0 offset would lead to U+247F instead.
constexpr char16_t kDeletePicture = 0x2421;

// What shows for c: c itself, or a sign for a character that would otherwise show nothing.
QChar visible(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 0x20)
        return QChar(char16_t(kControlPictures + code));
    if (code == 0x7F)
        return QChar(kDeletePicture);
    if (code > 0x7F && (c.category() == QChar::Other_Control || code == 0x2028 || code == 0x2029))
        return QChar::ReplacementCharacter;
    return c;
}

} // namespace

// Names with nothing to show differently, nearly all, are given back without a copy: QuickView
// asks this of every family at its first opening.
QString visibleText(const QString &text)
{
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return visible(c) == c; }))
        return text;
    QString shown = text;
    for (QChar &c : shown)
        c = visible(c);
    return shown;
}
