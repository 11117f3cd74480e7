// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The single characters of the Windows code pages, as the character viewer shows them; the system's
// conversion tables stand behind it. For the GUI thread.
class CodePageCharacters
{
public:
    virtual ~CodePageCharacters() = default;

    // The character with the given code (0 to 255) in the Windows character set charset: empty for
    // code 0, for a byte that is not a whole character of the code page and for one it leaves
    // undefined. In the symbol character set the code stands for itself, moved to U+F000 + code
    // when the font has a symbol cmap.
    virtual QString character(int charset, int code, bool symbolCmap) const = 0;
};
