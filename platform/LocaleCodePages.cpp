// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LocaleCodePages.h"

#include "platform/CodePageText.h"

// Passes a fresh QLocale each time, so a changed default locale takes effect.
QString LocaleCodePages::character(int charset, int code, bool symbolCmap) const
{
    return CodePageText::character(charset, code, symbolCmap, QLocale());
}
