// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the font list's filter asks of a family, read from the filter's text: words separated by
// blanks, each of which the family's name must hold (letter case and accents aside); ":TEXT",
// characters that its face must have a glyph for; "lang:CODE", a language that its face must
// cover. All of them must hold. A bare ":" or "lang:", as the user starts to type one, asks
// nothing yet.
class FamilyQuery
{
public:
    explicit FamilyQuery(const QString &text = QString());

    bool isEmpty() const { return m_words.isEmpty() && m_characters.isEmpty() && m_languages.isEmpty(); }
    bool hasWords() const { return !m_words.isEmpty(); }
    // Whether name, as foldedName() gives it, holds every word.
    bool matchesName(const QString &folded) const;
    // The characters asked for, each once, without blanks.
    const QList<char32_t> &characters() const { return m_characters; }
    // The languages asked for, in lower case.
    const QStringList &languages() const { return m_languages; }

    // name without letter case and accents: "Ő" and "o" are the same letter here.
    static QString foldedName(const QString &name);

private:
    void addCharacters(const QString &text);

    QStringList m_words; // folded
    QList<char32_t> m_characters;
    QStringList m_languages;
};
