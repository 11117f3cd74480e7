// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// The program's settings, in one table: the value each is kept under in the program's key of
// HKEY_CURRENT_USER, its text form and its default, which is what a missing or unusable stored
// value gives and what its control holds when the window is made. Every default of the program, and
// every row the form storage applies and writes, is read from here; which control holds each is the
// form storage's.
namespace Settings {

inline const QString kProgramKey = QStringLiteral("\\Software\\Quillfen\\Typorama");
// The key named after the executable that the form storage opens beside the program's key.
inline const QString kSideKey = QStringLiteral("\\Software\\typorama");

enum Id {
    // The direct values: 32-bit numbers, read at start-up and written at exit, in this order.
    TrayActive,
    X,
    Y,
    Width,
    Height,
    // The stored control states, in the order the form storage applies and writes them.
    SampleLines,
    AlphaAll,
    AlphaLower,
    AlphaUpper,
    CustomText,
    Mixed,
    Numbers,
    SampleHeight,
    Bold,
    Italic,
    Underline,
    Roller,
    CharPosition,
    CharSize,
    SampleHorizScroll,
    TopMost,
    Tray,
    Statusbar,
    EnableAbout,
    SelectorSize,
    SampleSize,
    SampleColor,
    StandardFont,
    OwnFont,
    ListNames,
    ListSample,
    // Kept by the program as they change, not bound to a control.
    Favourites,
};

enum class Form {
    Dword,   // a REG_DWORD value
    Boolean, // "True" or "False"
    Integer, // the decimal number
    Colour,  // the decimal number of the 32-bit colour value, red in the lowest byte
    String,  // the text, trimmed of blanks and control characters
    Lines,   // a subkey "." + value name with "Count" and "Item0", "Item1", ...
    Names,   // a list of names: the text of a JSON array of strings
};

struct Row {
    Id id;
    const char *valueName;
    Form form;
    const char *initial; // the default, in the text form
};

inline constexpr Id kDirectValues[] = {TrayActive, X, Y, Width, Height};

const Row &row(Id id);
// The stored control states in their order: the rows that are neither direct values nor kept by
// the program as they change.
QList<Id> controlStates();

QString valueName(Id id);
QString fallbackText(Id id);
// The default of a number.
int fallback(Id id);

} // namespace Settings
