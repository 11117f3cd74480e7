// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/ScriptSample.h"

#include <QChar>
#include <QHash>

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

// Where the alphabet of a script starts whose block lists other letters before it.
struct AlphabetStart {
    QChar::Script script;
    char32_t first;
};
constexpr AlphabetStart kAlphabetStarts[] = {
    {QChar::Script_Arabic, 0x0627},     // alef, after Kashmiri's yeh and the hamza
    {QChar::Script_Syriac, 0x0710},     // alaph
    {QChar::Script_Armenian, 0x0561},   // ayb, after the turned ayb
    {QChar::Script_Devanagari, 0x0905}, // a, after the short a
    {QChar::Script_Bengali, 0x0985},    // a, after the anji
    {QChar::Script_Tamil, 0x0B85},      // a, after the aytham, which counts as a letter
    {QChar::Script_Kannada, 0x0C85},    // a, after the spacing candrabindu
    {QChar::Script_Malayalam, 0x0D05},  // a, after the Vedic anusvara
    {QChar::Script_Tibetan, 0x0F40},    // ka, after the syllable om
};

// The characters of a CJK sample line, of which a line shows the first kCjkLineLength the face has:
// ideographs that Chinese and Japanese text use most, the first kana of the syllabaries' order, and
// the hangul syllables that open the Korean alphabet's chant.
constexpr const char16_t *kCjkLines[] = {
    u"永東中国日本人大学生年月水火木金土山川天地上下心手文字",
    u"あいうえおかきくけこさしすせそたちつてと",
    u"アイウエオカキクケコサシスセソタチツテト",
    u"가나다라마바사아자차카타파하한글",
};
constexpr qsizetype kCjkLineLength = 16;

// Symbols that an emoji or a pictograph font draws: U+1F300 starts the blocks of pictographs and
// emoji, where those before it are signs such as letters in squares and the regional indicators
// that flags are made of.
constexpr char32_t kFirstPictograph = 0x1F300;

bool isScriptLetter(char32_t c)
{
    const QChar::Script script = QChar::script(c);
    return QChar::isLetter(c) && script != QChar::Script_Common && script != QChar::Script_Inherited &&
           script != QChar::Script_Unknown;
}

bool isSymbol(char32_t c)
{
    return QChar::category(c) == QChar::Symbol_Other;
}

bool has(const QList<char32_t> &characters, char32_t c)
{
    return std::ranges::binary_search(characters, c);
}

// The script with the most letters among characters, Latin only where no other has any, the one
// Unicode lists first of equals; Unknown where there are no letters, or more symbols than letters.
QChar::Script mainScript(const QList<char32_t> &characters)
{
    QHash<QChar::Script, int> letters;
    int allLetters = 0;
    int symbols = 0;
    for (const char32_t c : characters) {
        if (isScriptLetter(c)) {
            ++letters[QChar::script(c)];
            ++allLetters;
        }
        symbols += isSymbol(c) ? 1 : 0;
    }
    if (symbols > allLetters)
        return QChar::Script_Unknown;
    const auto rank = [&](QChar::Script script) {
        return std::tuple(script != QChar::Script_Latin, letters.value(script), -int(script));
    };
    const QList<QChar::Script> scripts = letters.keys();
    const auto main = std::ranges::max_element(scripts, {}, rank);
    return main == scripts.end() ? QChar::Script_Unknown : *main;
}

// The main script's letters that readers know as its alphabet, in ascending order: the small ones
// where the face has small letters of the script, and none that is another letter with a mark
// where the face has others.
QList<char32_t> alphabet(const QList<char32_t> &characters, QChar::Script script)
{
    QList<char32_t> letters;
    for (const char32_t c : characters) {
        if (isScriptLetter(c) && QChar::script(c) == script)
            letters.append(c);
    }
    const auto keepUnlessNoneLeft = [&letters](auto &&keep) {
        QList<char32_t> kept;
        std::ranges::copy_if(letters, std::back_inserter(kept), keep);
        if (!kept.isEmpty())
            letters = kept;
    };
    keepUnlessNoneLeft([](char32_t c) { return QChar::isLower(c); });
    keepUnlessNoneLeft([](char32_t c) { return QChar::decompositionTag(c) != QChar::Canonical; });
    return letters;
}

// Where the letters' alphabet starts: at the table's letter where the face has it; else the first
// stretch of at least count letters, else the longest stretch, where a stretch's letters have at
// most one other code point between them. Unicode lists an alphabet's letters together, with a gap
// here and there, and the letters for other languages after them.
qsizetype alphabetStart(const QList<char32_t> &letters, QChar::Script script, qsizetype count)
{
    for (const AlphabetStart &start : kAlphabetStarts) {
        if (start.script == script && letters.contains(start.first))
            return letters.indexOf(start.first);
    }
    qsizetype longest = 0;
    qsizetype longestLength = 0;
    qsizetype start = 0;
    while (start < letters.size()) {
        qsizetype end = start + 1;
        while (end < letters.size() && letters[end] - letters[end - 1] <= 2)
            ++end;
        if (end - start >= count)
            return start;
        if (end - start > longestLength) {
            longest = start;
            longestLength = end - start;
        }
        start = end;
    }
    return longest;
}

QList<char32_t> letterSample(const QList<char32_t> &characters, QChar::Script script, int count)
{
    QList<char32_t> letters = alphabet(characters, script);
    std::rotate(letters.begin(), letters.begin() + alphabetStart(letters, script, count), letters.end());
    return letters.first(qMin<qsizetype>(count, letters.size()));
}

// A face without letters: its pictographs, its other symbols, then its other printable characters.
QList<char32_t> symbolSample(const QList<char32_t> &characters, int count)
{
    QList<char32_t> printable;
    std::ranges::copy_if(characters, std::back_inserter(printable),
                         [](char32_t c) { return c > 0x20 && QChar::isPrint(c); });
    std::ranges::stable_sort(printable, {},
                             [](char32_t c) { return isSymbol(c) ? (c >= kFirstPictograph ? 0 : 1) : 2; });
    return printable.first(qMin<qsizetype>(count, printable.size()));
}

// The CJK lines, the main script's first.
QList<char32_t> cjkSample(const QList<char32_t> &characters, QChar::Script script, int count)
{
    QStringList lines = ScriptSample::cjkLines(characters);
    const auto main =
        std::ranges::find_if(lines, [script](const QString &line) { return line.front().script() == script; });
    if (main != lines.end())
        std::rotate(lines.begin(), main, main + 1);
    const QList<uint> sample = lines.join(QString()).toUcs4();
    return QList<char32_t>(sample.begin(), sample.begin() + qMin<qsizetype>(count, sample.size()));
}

bool isCjk(QChar::Script script)
{
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
           script == QChar::Script_Hangul;
}

} // namespace

namespace ScriptSample {

QString choose(const QList<char32_t> &characters, int count)
{
    const QChar::Script script = mainScript(characters);
    QList<char32_t> chosen;
    if (isCjk(script))
        chosen = cjkSample(characters, script, count);
    if (script == QChar::Script_Unknown)
        chosen = symbolSample(characters, count);
    else if (chosen.isEmpty())
        chosen = letterSample(characters, script, count);
    return QString::fromUcs4(chosen.constData(), chosen.size());
}

QStringList cjkLines(const QList<char32_t> &characters)
{
    QStringList lines;
    for (const char16_t *line : kCjkLines) {
        QString shown;
        for (const char16_t *c = line; *c && shown.size() < kCjkLineLength; ++c) {
            if (has(characters, *c))
                shown += QChar(*c);
        }
        if (2 * shown.size() >= kCjkLineLength)
            lines.append(shown);
    }
    return lines;
}

} // namespace ScriptSample
