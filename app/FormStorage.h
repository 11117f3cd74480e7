#pragma once

#include "core/settings/Settings.h"

#include <QString>

class QObject;
class QWidget;
class SettingsStore;
class UserRegistry;

// Keeps the main window's control states and placement in the settings store: applies the stored
// control states at the window's first show and writes them back, with the window-placement
// values, at the close query or at the window's destruction. Which controls and properties it
// keeps, in which text forms, is the settings table's (core/settings/Settings). It also holds the window's
// minimum tracking size, which is in force on every change of the window's size, the user's and
// the program's.
class FormStorage
{
public:
    static constexpr int kMinTrackWidth = 242;
    static constexpr int kMinTrackHeight = 325;

    // When the states are written: the close query, or the window object's destruction.
    enum class Moment { CloseQuery, Destruction };

    FormStorage(QWidget *window, SettingsStore &store);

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
    QObject *control(const Settings::Row &row) const;
    QString currentText(const Settings::Row &row, const QObject *control) const;
    void assign(const Settings::Row &row, QObject *control, const QString &text) const;
    void applyLines(UserRegistry &hkcu, const Settings::Row &row, QObject *control) const;
    void writePlacement(UserRegistry &hkcu, Moment moment) const;
    void writeLines(UserRegistry &hkcu, const Settings::Row &row, const QObject *control) const;

    QWidget *m_window;
    SettingsStore &m_store;
    bool m_applied = false;
    bool m_written = false;
};
