// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A few characters that show what a face looks like where the Latin text of a name or a sample
// sheet cannot: letters of the face's main script, the script most of its letters belong to. Latin
// is a face's main script only where it has letters of no other script, since a face that is
// asked for a sample is one that lacks the Latin text.
//
// The letters come from the script's alphabet as a reader knows it: in a script with letter case
// the small letters, without the letters that are another letter with a mark, from where the
// alphabet starts and on from there. Most scripts' blocks start with their alphabet; a few list
// letters added for other languages, or signs that count as letters, before it (Arabic's alef,
// Devanagari's a, Armenian's ayb come later), and for them a table says where it starts. Elsewhere
// the alphabet starts at the first stretch of the script's letters in code point order long enough
// for the sample (so "αβγ" for a Greek face rather than the archaic letters that Unicode lists
// first).
//
// A Chinese, Japanese or Korean face shows the lines of cjkLines(), its main script's first. A face
// with more symbols than letters (an emoji font) shows its symbols, pictographs first.
namespace ScriptSample {

// count characters of the main script of a face that has the characters characters (in ascending
// order, as a character map lists them); for a face without letters, its symbols, and where it has
// too few of them its other printable characters from U+0021 on.
QString choose(const QList<char32_t> &characters, int count);

// The lines that show a face's Chinese, Japanese and Korean characters: frequent ideographs,
// hiragana, katakana and hangul, each as far as the face has them, in that order; a line only where
// the face has at least half of its characters, and none for a face that is not a CJK face.
QStringList cjkLines(const QList<char32_t> &characters);

} // namespace ScriptSample
