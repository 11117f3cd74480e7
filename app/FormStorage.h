// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/pages/Page.h"
#include "core/settings/Settings.h"

#include <QList>
#include <QRect>
#include <QString>

class QWidget;
class UserRegistry;

// Keeps the main window's control states and placement in the user's settings: applies the stored
// control states at the window's first show and writes them back, with the window-placement
// values, at the close query or at the window's destruction. Which values it keeps, in which text
// forms, is the settings table's (core/settings/Settings); which control holds each, the window's and
// its pages' (StoredControl). It also holds the window's minimum tracking size, which is in force on every change
// of the window's size, the user's and the program's.
class FormStorage
{
public:
    static constexpr int kMinTrackWidth = 242;
    static constexpr int kMinTrackHeight = 325;

    // When the states are written: the close query, or the window object's destruction.
    enum class Moment { CloseQuery, Destruction };

    // What the start reads before the window is made: whether the program lives in the tray, and
    // the window's rectangle.
    struct StartupValues {
        bool trayActive;
        QRect rect;
    };

    // hkcu is the user's settings, read once at start-up, through which the states are written too.
    FormStorage(QWidget *window, UserRegistry &hkcu);

    // Takes the controls of the stored states; controls that bindingError finds fault with end the
    // program with that fault, as a control state left out would be lost without a word.
    void bind(const QList<StoredControl> &controls);
    // What keeps controls from holding the stored control states: a state bound to no control or
    // to more than one, a value bound that is no control state, a control without its property;
    // empty when they hold every state once.
    static QString bindingError(const QList<StoredControl> &controls);

    // Gives every bound control its default (its value at creation).
    void setDefaults();
    // Applies the stored control states, each as the table's row says; a row that cannot be read
    // or converted leaves its control as it is.
    void apply();
    // Writes the placement values and the control states in one change set of the store, if they
    // were applied during this run and not written since. On failure error names the value and
    // the system's reason, and a later write tries again.
    bool write(Moment moment, QString *error);

    // The startup values, each missing one or one stored with another type than a 32-bit number
    // as its default.
    StartupValues readStartupValues();
    // Writes whether the tray icon shows and the window's rectangle, saved together: all of them,
    // or, with error set, none.
    bool writeDirectValues(bool trayIconShown, QString *error);

private:
    static QString currentText(const StoredControl &bound);
    static void assign(const StoredControl &bound, const QString &text);
    void applyLines(const StoredControl &bound);
    void writePlacement(Moment moment);
    void writeLines(const StoredControl &bound);

    QWidget *m_window;
    UserRegistry &m_hkcu;
    QList<StoredControl> m_controls; // in the order of Settings::controlStates()
    bool m_applied = false;
    bool m_written = false;
};
