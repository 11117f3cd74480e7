// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FontconfigCoverage.h"

#include "platform/InstalledFontSet.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace {

// Answers from a face's fontconfig pattern whether it has given characters or languages. Both
// questions look the pattern up in m_regular by face name and read a coverage set from it, and the
// answer is false where either is missing. The coverage sets belong to the pattern and are not
// freed here; this deleter frees only the language set built for a question.
struct LangSetDeleter {
    void operator()(FcLangSet *s) const { FcLangSetDestroy(s); }
};

} // namespace

FontconfigCoverage::FontconfigCoverage(std::shared_ptr<const InstalledFontSet> installed)
    : m_installed(std::move(installed))
{
}

FontconfigCoverage::~FontconfigCoverage() = default;

bool FontconfigCoverage::hasCharacters(const QString &faceName, const QList<char32_t> &characters) const
{
    FcCharSet *coverage = nullptr;
    const FcPattern *font = m_regular.value(faceName);
    if (!font || FcPatternGetCharSet(font, FC_CHARSET, 0, &coverage) != FcResultMatch)
        return false;
    // Stops at the first character missing; an empty list passes for a font that has a character
    // set.
    for (const char32_t c : characters) {
        if (!FcCharSetHasChar(coverage, c))
            return false;
    }
    return true;
}

// The languages are compared as fc-list compares a pattern's: the font's set must contain the
// pattern's.
bool FontconfigCoverage::coversLanguages(const QString &faceName, const QStringList &languages) const
{
    FcLangSet *coverage = nullptr;
    const FcPattern *font = m_regular.value(faceName);
    if (!font || FcPatternGetLangSet(font, FC_LANG, 0, &coverage) != FcResultMatch)
        return false;
    const std::unique_ptr<FcLangSet, LangSetDeleter> asked(FcLangSetCreate());
    for (const QString &language : languages)
        FcLangSetAdd(asked.get(), reinterpret_cast<const FcChar8 *>(language.toUtf8().constData()));
    // The order of the arguments matters: swapped, it would ask whether the request holds all of
    // the font's languages.
    return FcLangSetContains(coverage, asked.get());
}
