// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the listing of the installed fonts says each family's regular font covers: its characters
// and the languages fontconfig finds it able to write. Nothing is read from a font file.
//
// Made on the catalogue's thread with the listing, then only read, from any thread.
class FaceCoverage
{
public:
    virtual ~FaceCoverage() = default;

    // Whether faceName's regular font has a glyph for every one of characters.
    virtual bool hasCharacters(const QString &faceName, const QList<char32_t> &characters) const = 0;
    // Whether faceName's regular font covers every one of languages (codes such as "hu" or
    // "zh-tw"), as fc-list matches ":lang=CODE": a code without a territory is covered by any of
    // its territories.
    virtual bool coversLanguages(const QString &faceName, const QStringList &languages) const = 0;
};
