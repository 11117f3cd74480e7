// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/ScriptSample.h"

#include <QChar>
#include <QHash>

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

bool isScriptLetter(char32_t c)
{
    const QChar::Script script = QChar::script(c);
    return QChar::isLetter(c) && script != QChar::Script_Common && script != QChar::Script_Inherited &&
           script != QChar::Script_Unknown;
}

// The script with the most letters among characters, Latin only where no other has any, the one
// Unicode lists first of equals; Unknown where there are no letters.
QChar::Script mainScript(const QList<char32_t> &characters)
{
    QHash<QChar::Script, int> letters;
    for (const char32_t c : characters) {
        if (isScriptLetter(c))
            ++letters[QChar::script(c)];
    }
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

// Where the letters' alphabet starts: the first stretch of at least count letters, else the
// longest stretch, where a stretch's letters have at most one other code point between them.
// Unicode lists an alphabet's letters together, with a gap here and there, and the letters for
// other languages after them.
qsizetype alphabetStart(const QList<char32_t> &letters, qsizetype count)
{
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

} // namespace

namespace ScriptSample {

QString choose(const QList<char32_t> &characters, int count)
{
    const QChar::Script script = mainScript(characters);
    QList<char32_t> chosen;
    if (script == QChar::Script_Unknown) {
        for (const char32_t c : characters) {
            if (c > 0x20 && QChar::isPrint(c) && chosen.size() < count)
                chosen.append(c);
        }
    } else {
        QList<char32_t> letters = alphabet(characters, script);
        std::rotate(letters.begin(), letters.begin() + alphabetStart(letters, count), letters.end());
        chosen = letters.first(qMin<qsizetype>(count, letters.size()));
    }
    return QString::fromUcs4(chosen.constData(), chosen.size());
}

} // namespace ScriptSample
