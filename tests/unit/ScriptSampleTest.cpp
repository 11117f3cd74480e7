// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/ScriptSample.h"

#include <gtest/gtest.h>

namespace {

// A character map's characters: the code points of the texts, in ascending order.
QList<char32_t> characters(std::initializer_list<QString> texts)
{
    QList<char32_t> all;
    for (const QString &text : texts) {
        // toUcs4 joins surrogate pairs, so a letter such as U+10900 becomes one entry rather than
        // two.
        for (const uint c : text.toUcs4())
            all.append(char32_t(c));
    }
    // The cases list their texts by meaning, not by code point: "αβγδε" comes before the space,
    // which must end up first.
    std::ranges::sort(all);
    return all;
}

// Each case gives choose a face's characters and the number wanted, and compares the letters it
// picks, in order. Among them are rules for where a script's alphabet starts, since the lowest
// code points of a block are often archaic or added letters.
TEST(ScriptSample, TakesTheLettersOfTheFacesMainScript)
{
    const struct {
        const char *what;
        QList<char32_t> characters;
        // The most characters to give, not a promise: the Bengali face is asked for 10 and gives
        // its three letters.
        int count;
        // For "abcd"-like stretches the count decides. Asked for 5, "аб" is too short and "мнопр"
        // is the first that suffices, though a longer stretch follows. Asked for 6, neither "ab"
        // nor "mnopq" suffices, so the longer gives five and "a" fills the last place. In the
        // Cyrillic case "й" is passed over as "и" with a mark, and "к" comes tenth.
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
        {"Arabic from alef, not from Kashmiri's yeh, the hamza or the longer stretch of added letters",
         characters({"\u0620\u0621", "\u0627\u0628\u0629\u062A\u062B", "\u0671\u0672\u0673\u0674\u0675\u0676",
                     "\u0750\u0751"}),
         6, "\u0627\u0628\u0629\u062A\u062B\u0671"},
        {"Syriac from alaph", characters({"\u0710\u0712\u0713\u0714", "\u074D\u074E"}), 3, "\u0710\u0712\u0713"},
        {"Devanagari from a, not from the short a", characters({"\u0904\u0905\u0906\u0907", "\u0915\u0916"}), 3,
         "\u0905\u0906\u0907"},
        {"Tamil from a, not from the aytham", characters({"\u0B83\u0B85\u0B86\u0B87"}), 3, "\u0B85\u0B86\u0B87"},
        {"Armenian from ayb, not from the turned ayb", characters({"\u0531\u0532", "\u0560\u0561\u0562\u0563"}), 3,
         "\u0561\u0562\u0563"},
        {"Thai from ko kai", characters({"\u0E01\u0E02\u0E03\u0E04", "\u0E50\u0E51"}), 3, "\u0E01\u0E02\u0E03"},
        {"Georgian from an", characters({"\u10A0\u10A1", "\u10D0\u10D1\u10D2", "\u1C90\u1C91"}), 3,
         "\u10D0\u10D1\u10D2"},
        {"a face without letters gives symbols first", characters({" !#", "\u0001", "\u2605"}), 10, "\u2605!#"},
        {"pictographs before other symbols and digits",
         characters({"#*0123", "\u00A9\u00AE", "\U0001F1E6\U0001F1E7", "\U0001F300\U0001F600\U0001F601"}), 5,
         "\U0001F300\U0001F600\U0001F601\u00A9\u00AE"},
        {"an emoji font's stray letter does not make it a Latin face",
         characters({"\u2139", "\u00A9\u00AE\u2122", "\U0001F600\U0001F601"}), 3, "\U0001F600\U0001F601\u00A9"},
        {"an empty character map", {}, 10, ""},
    };
    // EXPECT lets the remaining cases run after one fails, and the case's description tells which
    // it was.
    for (const auto &c : cases)
        EXPECT_EQ(ScriptSample::choose(c.characters, c.count), c.sample) << c.what;
}

// A CJK face shows the frequent ideographs, kana and hangul that it has, the line of its main script
// first: in the list's few characters as on the viewer's sheet.
TEST(ScriptSample, ShowsACjkFaceInItsOwnLines)
{
    // This line and the three below have 16 characters each. A sample of 20 therefore takes one
    // whole line and the first four characters of the next, as han + hiragana.left(4) does.
    const QString han = QStringLiteral("永東中国日本人大学生年月水火木金");
    const QString hiragana = QStringLiteral("あいうえおかきくけこさしすせそた");
    const QString katakana = QStringLiteral("アイウエオカキクケコサシスセソタ");
    const QString hangul = QStringLiteral("가나다라마바사아자차카타파하한글");
    const struct {
        const char *what;
        QList<char32_t> characters;
        // The lines expected from cjkLines, with ideographs before kana or hangul. A few
        // ideographs make no line: the Korean face with four of the 16 gives hangul alone, and the
        // Latin face with one gives none.
        QStringList lines;
        // The sample may start with another line than the list does. The last Korean face lists
        // han first, but its sample begins with hangul, its main script. Without any lines, the
        // sample still comes from the ideographs the face has.
        QString sample;
    } cases[] = {
        {"a Japanese face",
         characters({"abc", han, hiragana, katakana, "土山川"}),
         {han, hiragana, katakana},
         han + hiragana.left(4)},
        {"a Korean face with a few ideographs", characters({hangul, "각간갇", "永東中国"}), {hangul}, hangul},
        {"a face of kana alone", characters({katakana}), {katakana}, katakana},
        {"an ideograph face without the frequent ones",
         characters({"\U00020000\U00020001\U00020002"}),
         {},
         "\U00020000\U00020001\U00020002"},
        {"a Latin face with a stray ideograph", characters({"abc", "永"}), {}, "永"},
        {"a Korean face's ideographs after its hangul",
         characters({hangul, "각간갇", han}),
         {han, hangul},
         hangul + han.left(4)},
    };
    for (const auto &c : cases) {
        // Both calls get the same characters, so a failure in only one tells whether the lines or
        // the choice among them went wrong.
        EXPECT_EQ(ScriptSample::cjkLines(c.characters), c.lines) << c.what;
        EXPECT_EQ(ScriptSample::choose(c.characters, 20), c.sample) << c.what;
    }
}

} // namespace
