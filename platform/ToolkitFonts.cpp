// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ToolkitFonts.h"

#include <QByteArray>
#include <qpa/qplatformfontdatabase.h>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

// The languages that Qt's fallback fonts are chosen by, one or more for each script it knows
// with fontconfig's names for them.
constexpr const char *kLanguages[] = {
    "en",  "el", "ru", "hy", "he", "ar",    "syr",   "div", "hi", "bn", "pa", "gu", "or", "ta",
    "te",  "kn", "ml", "si", "th", "lo",    "bo",    "my",  "ka", "km", "ja", "ko", "vi", "zh-cn",
    "zh-tw", "sga", "non", "nqo", "am", "chr", "iu", "mn", "ii", "dz", "ur", "fa"};

constexpr const char *kGenericFamilies[] = {"sans-serif", "serif", "monospace"};

struct PatternDeleter {
    void operator()(FcPattern *p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

QString familyAt(const FcPattern *p, int n)
{
    FcChar8 *family = nullptr;
    if (FcPatternGetString(p, FC_FAMILY, n, &family) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(family)).toCaseFolded();
}

bool hasFamilyIn(const FcPattern *p, const QSet<QString> &families)
{
    for (int n = 0;; ++n) {
        const QString family = familyAt(p, n);
        if (family.isNull())
            return false;
        if (families.contains(family))
            return true;
    }
}

bool covers(const FcPattern *p, const char *language)
{
    FcLangSet *languages = nullptr;
    return FcPatternGetLangSet(p, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, reinterpret_cast<const FcChar8 *>(language)) == FcLangEqual;
}

// The families that installed's rules put in place of the generic families, in its order of
// preference; those not installed among them match no font.
QSet<QString> genericFamilies(FcConfig *installed)
{
    QSet<QString> families;
    for (const char *generic : kGenericFamilies) {
        PatternPtr pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(generic));
        FcConfigSubstitute(installed, pattern.get(), FcMatchPattern);
        for (int n = 0; !familyAt(pattern.get(), n).isNull(); ++n)
            families.insert(familyAt(pattern.get(), n));
    }
    return families;
}

// For each language that no font of families covers, the family of the first font that does.
QSet<QString> fallbacks(const FcFontSet *fonts, const QSet<QString> &families)
{
    QList<const char *> uncovered(std::begin(kLanguages), std::end(kLanguages));
    const auto coveredBy = [&](const FcPattern *p) {
        return uncovered.removeIf([p](const char *language) { return covers(p, language); }) > 0;
    };
    for (int i = 0; i < fonts->nfont && !uncovered.isEmpty(); ++i) {
        if (hasFamilyIn(fonts->fonts[i], families))
            coveredBy(fonts->fonts[i]);
    }
    QSet<QString> found;
    for (int i = 0; i < fonts->nfont && !uncovered.isEmpty(); ++i) {
        if (coveredBy(fonts->fonts[i]))
            found.insert(familyAt(fonts->fonts[i], 0));
    }
    return found;
}

// The path of the configuration file that fontconfig starts from, honouring FONTCONFIG_FILE, as
// XML text; empty where there is none.
QByteArray mainConfigurationFile()
{
    FcChar8 *file = FcConfigFilename(nullptr);
    if (!file)
        return {};
    QByteArray path(reinterpret_cast<const char *>(file));
    FcStrFree(file);
    return path.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
}

} // namespace

ToolkitFonts::ToolkitFonts(FcConfig *installed)
{
    const FcFontSet *fonts = FcConfigGetFonts(installed, FcSetSystem);
    if (!fonts || !(m_config = emptyConfiguration()))
        return;
    m_families = genericFamilies(installed);
    m_families.unite(fallbacks(fonts, m_families));
    addFonts(installed, m_families);
    QPlatformFontDatabase::repopulateFontDatabase();
}

// The main configuration file read again, with its folders of fonts left out: its rules without
// a font. (Reading its fonts would take the font cache's whole listing again.)
FcConfig *ToolkitFonts::emptyConfiguration()
{
    const QByteArray file = mainConfigurationFile();
    if (file.isEmpty())
        return nullptr;
    const QByteArray text = "<?xml version=\"1.0\"?>\n<fontconfig>\n  <include>" + file +
                            "</include>\n  <reset-dirs/>\n</fontconfig>\n";
    FcConfig *config = FcConfigCreate();
    const bool made = config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(text.constData()),
                                                               FcTrue) &&
                      FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    FcConfigDestroy(config); // being current holds it
    return made ? config : nullptr;
}

int ToolkitFonts::addFonts(FcConfig *installed, const QSet<QString> &families)
{
    const FcFontSet *from = FcConfigGetFonts(installed, FcSetSystem);
    FcFontSet *to = FcConfigGetFonts(m_config, FcSetSystem);
    int added = 0;
    for (int i = 0; from && to && i < from->nfont; ++i) {
        FcPattern *font = from->fonts[i];
        if (!hasFamilyIn(font, families))
            continue;
        FcPatternReference(font);
        if (FcFontSetAdd(to, font))
            ++added;
        else
            FcPatternDestroy(font);
    }
    return added;
}

void ToolkitFonts::lend(FcConfig *installed, const QString &family)
{
    const QString folded = family.toCaseFolded();
    if (!m_config || folded.isEmpty() || m_families.contains(folded))
        return;
    m_families.insert(folded);
    if (addFonts(installed, {folded}) > 0)
        QPlatformFontDatabase::repopulateFontDatabase();
}

void ToolkitFonts::follow(FcConfig *installed)
{
    FcConfig *fresh = m_config ? emptyConfiguration() : nullptr;
    if (!fresh)
        return; // Qt keeps the fonts it has
    m_config = fresh;
    addFonts(installed, m_families);
    QPlatformFontDatabase::repopulateFontDatabase();
}
