// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/fonts/FaceCoverage.h"

#include <QHash>

#include <memory>

class InstalledFontSet;
typedef struct _FcPattern FcPattern;

// The coverage that fontconfig's cache holds for each family's regular font (its character set
// and language set), read from the reading of the installed fonts that the catalogue was listed
// from, which it keeps.
//
// Made on the catalogue's thread, then only read, from any thread: it only reads fontconfig's
// cached sets.
class FontconfigCoverage : public FaceCoverage
{
public:
    explicit FontconfigCoverage(std::shared_ptr<const InstalledFontSet> installed);
    ~FontconfigCoverage() override;

    // faceName's regular font is font, one of installed's.
    void setRegularFont(const QString &faceName, const FcPattern *font) { m_regular.insert(faceName, font); }

    bool hasCharacters(const QString &faceName, const QList<char32_t> &characters) const override;
    bool coversLanguages(const QString &faceName, const QStringList &languages) const override;

private:
    std::shared_ptr<const InstalledFontSet> m_installed; // holds the patterns below
    QHash<QString, const FcPattern *> m_regular;
};
