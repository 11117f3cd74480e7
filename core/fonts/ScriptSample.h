#pragma once

#include <QList>
#include <QString>

// A few characters that show what a face looks like where the Latin text of a name or a sample
// sheet cannot: letters of the face's main script, the script most of its letters belong to. Latin
// is a face's main script only where it has letters of no other script, since a face that is
// asked for a sample is one that lacks the Latin text.
namespace ScriptSample {

// The first count letters of the main script of a face that has the characters characters (in
// ascending order, as a character map lists them); for a face without letters, the first count
// printable characters from U+0021 on.
QString choose(const QList<char32_t> &characters, int count);

} // namespace ScriptSample
