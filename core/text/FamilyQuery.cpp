// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/text/FamilyQuery.h"

#include <QRegularExpression>

namespace {

// Sorts the filter's text once, at construction, into three lists by each term's prefix. Words are
// stored folded, and matchesName() is a plain substring search, so its argument must come from the
// same foldedName().
const QString kCharactersPrefix = QStringLiteral(":");
const QString kLanguagePrefix = QStringLiteral("lang:");

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

} // namespace

FamilyQuery::FamilyQuery(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &term : text.split(blanks, Qt::SkipEmptyParts)) {
        // The prefix matches in any letter case and the code is lowered: "Lang:DE" stores "de".
        if (term.startsWith(kLanguagePrefix, Qt::CaseInsensitive)) {
            if (term.size() > kLanguagePrefix.size())
                m_languages.append(term.mid(kLanguagePrefix.size()).toLower());
        } else if (term.startsWith(kCharactersPrefix)) {
            addCharacters(term.mid(kCharactersPrefix.size()));
        } else {
            m_words.append(foldedName(term));
        }
    }
}

void FamilyQuery::addCharacters(const QString &text)
{
    // Whole code points, so a character stored as a surrogate pair stays one entry; ":aab" leaves
    // a and b.
    for (const char32_t c : text.toUcs4()) {
        if (!m_characters.contains(c))
            m_characters.append(c);
    }
}

bool FamilyQuery::matchesName(const QString &folded) const
{
    for (const QString &word : m_words) {
        if (!folded.contains(word))
            return false;
    }
    // Without words every name matches.
    return true;
}

// The compatibility decomposition parts a letter from its accents (and "ﬁ" into "fi"), which are
// then dropped; case folding makes the rest compare without letter case.
QString FamilyQuery::foldedName(const QString &name)
{
    QList<char32_t> kept;
    for (const char32_t c : name.normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (!isMark(c))
            kept.append(c);
    }
    // "Ő" has become O and U+030B by now; the mark is gone, and folding gives "o".
    return QString::fromUcs4(kept.constData(), kept.size()).toCaseFolded();
}
