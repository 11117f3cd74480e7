// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/settings/Settings.h"

#include <QString>

class QObject;
class QWidget;
class UserRegistry;

// Keeps the main window's control states and placement in the user's settings: applies the stored
// control states at the window's first show and writes them back, with the window-placement
// values, at the close query or at the window's destruction. Which values it keeps, in which text
// forms, is the settings table's (core/settings/Settings); which control and property holds each
// is its own. It also holds the window's minimum tracking size, which is in force on every change
// of the window's size, the user's and the program's.
class FormStorage
{
public:
    static constexpr int kMinTrackWidth = 242;
    static constexpr int kMinTrackHeight = 325;

    // When the states are written: the close query, or the window object's destruction.
    enum class Moment { CloseQuery, Destruction };

    // Where a stored control state lives in the window.
    struct Binding {
        Settings::Id id;
        const char *control;  // the control's object name
        const char *property; // its property that holds the value
        bool quiet;           // assigned without running the control's handlers
    };
    // The binding of one of the stored control states (Settings::controlStates()).
    static const Binding &binding(Settings::Id id);

    // hkcu is the user's settings, read once at start-up, through which the states are written too.
    FormStorage(QWidget *window, UserRegistry &hkcu);

    // Gives every control of the table its default (its value at creation).
    void setDefaults();
    // Applies the stored control states, each as the table's row says; a row that cannot be read
    // or converted leaves its control as it is.
    void apply();
    // Writes the placement values and the control states in one change set of the store, if they
    // were applied during this run and not written since. On failure error names the value and
    // the system's reason, and a later write tries again.
    bool write(Moment moment, QString *error);

private:
    QObject *control(Settings::Id id) const;
    static QString currentText(Settings::Id id, const QObject *control);
    static void assign(Settings::Id id, QObject *control, const QString &text);
    void applyLines(Settings::Id id, QObject *control);
    void writePlacement(Moment moment);
    void writeLines(Settings::Id id, const QObject *control);

    QWidget *m_window;
    UserRegistry &m_hkcu;
    bool m_applied = false;
    bool m_written = false;
};
