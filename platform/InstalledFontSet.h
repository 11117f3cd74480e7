// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

#include <mutex>

typedef struct _FcConfig FcConfig;
typedef struct _FcFontSet FcFontSet;
typedef struct _FcPattern FcPattern;
typedef unsigned char FcChar8;

// One reading of the installed fonts: a fontconfig configuration of its own (honouring
// FONTCONFIG_FILE), read from its files and the font cache, and its fonts by family name, so
// that finding a family's fonts takes no walk through tens of thousands of fonts. A pipe in a font
// folder, which fontconfig would open and wait on for good, is passed over.
//
// Made on any thread, then only read, from any thread.
class InstalledFontSet
{
public:
    InstalledFontSet();
    ~InstalledFontSet();
    InstalledFontSet(const InstalledFontSet &) = delete;
    InstalledFontSet &operator=(const InstalledFontSet &) = delete;

    // The configuration, which the object holds; nullptr where it could not be read.
    FcConfig *config() const { return m_config; }
    // Every installed font, in the font cache's order; nullptr where there is none.
    const FcFontSet *fonts() const;
    // The installed fonts that have family among their family names, folded (foldedFamily()).
    QList<FcPattern *> fontsOf(const QByteArray &family) const { return m_byFamily.value(family); }
    // fontconfig's best match for pattern, substituted as fontconfig matches it, or nullptr; the
    // caller owns it.
    FcPattern *match(FcPattern *pattern) const;

    // A family name folded as fontconfig folds it when it compares families, in UTF-8.
    static QByteArray foldedFamily(const FcChar8 *family);
    // How far a font is from the regular style: upright first, then normal width and weight.
    static int regularDistance(const FcPattern *font);

private:
    static bool asksBeforeFamily(const FcPattern *pattern);
    // The fonts of the families that pattern binds strongly, for the caller to own.
    FcFontSet *strongFamiliesFonts(const FcPattern *pattern) const;
    FcPattern *remembered(FcPattern *pattern) const;

    FcConfig *m_config = nullptr;
    QHash<QByteArray, QList<FcPattern *>> m_byFamily; // the fonts of m_config's
    mutable std::mutex m_matchesLock;
    mutable QHash<QByteArray, FcPattern *> m_matches; // under m_matchesLock: remembered(), by pattern
};
