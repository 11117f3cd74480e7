#include "core/fonts/ScriptSample.h"

#include <QChar>
#include <QHash>

#include <algorithm>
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

} // namespace

namespace ScriptSample {

QString choose(const QList<char32_t> &characters, int count)
{
    const QChar::Script script = mainScript(characters);
    QList<char32_t> chosen;
    for (const char32_t c : characters) {
        if (chosen.size() == count)
            break;
        const bool fits = script == QChar::Script_Unknown ? c > 0x20 && QChar::isPrint(c)
                                                          : isScriptLetter(c) && QChar::script(c) == script;
        if (fits)
            chosen.append(c);
    }
    return QString::fromUcs4(chosen.constData(), chosen.size());
}

} // namespace ScriptSample
