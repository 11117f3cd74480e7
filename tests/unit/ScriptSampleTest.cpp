// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/ScriptSample.h"

#include <gtest/gtest.h>

namespace {

// A character map's characters: the code points of the texts, in ascending order.
QList<char32_t> characters(std::initializer_list<QString> texts)
{
    QList<char32_t> all;
    for (const QString &text : texts) {
        // toUcs4 joins surrogate pairs, so a letter beyond the Basic Multilingual Plane counts as
        // one character. Going through the QString itself would give two halves.
        for (const uint c : text.toUcs4())
            all.append(char32_t(c));
    }
    // The cases may list their texts in any order, but a stretch of neighbouring letters can be
    // recognised only in ascending order. Duplicates are not removed.
    std::ranges::sort(all);
    return all;
}

TEST(ScriptSample, TakesTheLettersOfTheFacesMainScript)
{
    // In the case of letters with a mark, й is passed over because it is и with a breve, so the
    // ten letters run from а to и and then take к.
    const struct {
        const char *what;
        QList<char32_t> characters;
        // The most characters wanted, counted in code points. The sample is shorter where the face
        // has fewer that suit: three Greek capitals give three, though ten are asked for.
        int count;
        QString sample;
    } cases[] = {
        {"Bengali letters, punctuation and digits", characters({"অআই", ".,-0123", "\u09E6\u09E7"}), 10, "অআই"},
        {"Greek alone", characters({"αβγδε", " "}), 3, "αβγ"},
        {"the small letters of the alphabet, not the archaic ones before them",
         characters({"ͰͱͲͳ", "ΑΒΓΔ", "άέ", "αβγδεζηθ"}), 3, "αβγ"},
        {"no letter that is another with a mark", characters({"абвгдежзийклм"}), 10, "абвгдежзик"},
        {"capitals where the face has no small letters", characters({"ΑΒΓ"}), 10, "ΑΒΓ"},
        {"letters with marks where it has no others", characters({"가각간"}), 10, "가각간"},
        {"the first stretch long enough, not the longest", characters({"аб", "мнопр", "цчшщъыьэюя"}), 5, "мнопр"},
        {"Arabic's own letters before those added for other languages", characters({"ء", "ابةتث", "ٹٺٻټٽپٿ"}), 5,
         "ابةتث"},
        {"else from the longest stretch, then the letters before it", characters({"ab", "mnopq"}), 6, "mnopqa"},
        {"the script with the most letters", characters({"αβ", "\u0410\u0411\u0412"}), 10, "\u0410\u0411\u0412"},
        {"another script before a few Latin letters", characters({"abcdefghij", "αβγ"}), 10, "αβγ"},
        {"Latin where it is all there is", characters({"abc", "123", "XYZ"}), 10, "abc"},
        {"marks and digits are no letters", characters({"\u0915\u093E\u0966", "\u0916"}), 10, "\u0915\u0916"},
        {"letters beyond the Basic Multilingual Plane", characters({"\U00010900\U00010901", "!"}), 10,
         "\U00010900\U00010901"},
        {"a face without letters gives printable characters", characters({" !#", "\u0001", "\u2605"}), 10, "!#\u2605"},
        {"an empty character map", {}, 10, ""},
    };
    // EXPECT lets the remaining cases run after a failure, and the text of the case says which
    // rule was broken.
    for (const auto &c : cases)
        EXPECT_EQ(ScriptSample::choose(c.characters, c.count), c.sample) << c.what;
}

} // namespace
