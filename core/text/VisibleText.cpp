// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/VisibleText.h"

namespace {

constexpr char16_t kControlPictures = 0x2400; // "Control Pictures": U+2400 + code for C0
// DEL needs its own constant, as the C0 offset would lead to U+247F instead.
constexpr char16_t kDeletePicture = 0x2421;

} // namespace

QString visibleText(const QString &text)
{
    QString shown = text;
    // One UTF-16 unit replaces one, so length and positions stay those of text. A tab, 0x09,
    // becomes U+2409.
    for (QChar &c : shown) {
        const char16_t code = c.unicode();
        if (code < 0x20)
            c = QChar(char16_t(kControlPictures + code));
        else if (code == 0x7F)
            c = QChar(kDeletePicture);
        else if (c.category() == QChar::Other_Control || code == 0x2028 || code == 0x2029)
            c = QChar::ReplacementCharacter;
    }
    return shown;
}
