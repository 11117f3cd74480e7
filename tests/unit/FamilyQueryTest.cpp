// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/FamilyQuery.h"

#include <gtest/gtest.h>

namespace {

// Checks how a typed filter is split up and matched against family names. The query folds the
// filter's words itself, while a name must go through foldedName first, so both sides are compared
// in one form. Items that begin with a colon or with lang: stay out of the words and are read back
// as characters and language tags.
TEST(FamilyQuery, NamesHoldEveryWordWithoutLetterCaseOrAccents)
{
    const struct {
        const char *name;
        const char *filter;
        bool matches;
    } cases[] = {
        {"Noto Sans Malayalam", "sans mala", true},
        {"Noto Sans Malayalam", "mala sans", true},
        {"Noto Sans Malayalam", "sans  serif", false},
        {"Café Ünicode", "cafe unicode", true}, // accents of the name aside
        {"Cafe Unicode", "CAFÉ ÜNICODE", true}, // and of the filter
        {"Cafe\u0301 Pro", "café", true},       // a decomposed accent as a composed one
        {"Ǆemal", "dž", true},                  // a letter of two, in each of its cases
        {"Oﬃce Sans", "office", true},          // a ligature as its letters
        {"Őrült Grotesk", "orult", true},
        {"Σίγμα", "σιγμα", true},
        {"Σίγμα", "ΣΙΓΜΑ", true},
        {"Tpr Sans", "tprsans", false},
    };
    for (const auto &c : cases) {
        const FamilyQuery query(QString::fromUtf8(c.filter));
        EXPECT_EQ(query.matchesName(FamilyQuery::foldedName(QString::fromUtf8(c.name))), c.matches)
            << c.name << " / " << c.filter;
    }
}

TEST(FamilyQuery, ReadsCharactersAndLanguagesApartFromWords)
{
    const FamilyQuery query(QStringLiteral("sans :Őrült lang:HU :tő lang:zh-TW"));
    EXPECT_TRUE(query.hasWords());
    // Holds only if sans is the query's one word: had :Őrült or lang:HU counted as words too, this
    // name would fail for lacking them.
    EXPECT_TRUE(query.matchesName(QStringLiteral("tpr sans")));
    EXPECT_FALSE(query.matchesName(QStringLiteral("orult")));
    // Letter case is kept here, unlike in words: :tő adds only ő, since t is already held and Ő is
    // another character.
    const QList<char32_t> characters = {U'Ő', U'r', U'ü', U'l', U't', U'ő'};
    EXPECT_EQ(query.characters(), characters) << "each once, in order";
    EXPECT_EQ(query.languages(), QStringList({"hu", "zh-tw"}));
}

TEST(FamilyQuery, CharactersBeyondTheBasicPlaneAreOneCharacterEach)
{
    // In UTF-16 the colon is followed by three code units, the first two a surrogate pair that
    // must be joined into one character.
    const FamilyQuery query(QStringLiteral(":\U0001F600a"));
    EXPECT_EQ(query.characters(), QList<char32_t>({U'\U0001F600', U'a'}));
}

TEST(FamilyQuery, BlanksAndBarePrefixesAskNothing)
{
    for (const char *filter : {"", "   ", ":", "lang:", " : lang: "})
        EXPECT_TRUE(FamilyQuery(QString::fromLatin1(filter)).isEmpty()) << '"' << filter << '"';
    EXPECT_FALSE(FamilyQuery(QStringLiteral("x")).isEmpty());
}

} // namespace
