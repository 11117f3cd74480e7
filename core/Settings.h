#pragma once

#include <QString>

// The program's settings: the value each is kept under in the program's key of HKEY_CURRENT_USER,
// and its default, which is what a missing or unusable stored value gives and what the control
// holds when the window is made. Every default of the program is read from here.
namespace Settings {

inline const QString kProgramKey = QStringLiteral("\\Software\\Quillfen\\Typorama");

enum Id {
    // The direct values: 32-bit numbers, read at start-up and written at exit, in this order.
    TrayActive,
    X,
    Y,
    Width,
    Height,
    // Stored control states.
    SelectorSize,
    SampleSize,
};

inline constexpr Id kDirectValues[] = {TrayActive, X, Y, Width, Height};

QString valueName(Id id);
int fallback(Id id);
// The default as a size field shows it.
QString fallbackText(Id id);

} // namespace Settings
