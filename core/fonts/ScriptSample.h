// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// A few characters that show what a face looks like where the Latin text of a name or a sample
// sheet cannot: letters of the face's main script, the script most of its letters belong to. Latin
// is a face's main script only where it has letters of no other script, since a face that is
// asked for a sample is one that lacks the Latin text.
//
// The letters come from the script's alphabet as a reader knows it: in a script with letter case
// the small letters, without the letters that are another letter with a mark, from the first
// stretch of the script's letters in code point order long enough for the sample, where alphabets
// stand (so "αβγ" for a Greek face rather than the archaic letters that Unicode lists first, and
// Arabic's own letters rather than those added for other languages), and on from there.
namespace ScriptSample {

// count letters of the main script of a face that has the characters characters (in ascending
// order, as a character map lists them); for a face without letters, the first count printable
// characters from U+0021 on.
QString choose(const QList<char32_t> &characters, int count);

} // namespace ScriptSample
