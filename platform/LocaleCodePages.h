// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/CodePageCharacters.h"

// The code pages' characters through iconv, the default character set's code page chosen by the
// user's locale at each question. For the GUI thread.
class LocaleCodePages : public CodePageCharacters
{
public:
    QString character(int charset, int code, bool symbolCmap) const override;
};
