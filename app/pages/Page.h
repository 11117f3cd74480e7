// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/settings/Settings.h"

#include <QList>
#include <QWidget>

class ColorButton;
class Panel;
class QAbstractButton;
class QAbstractSlider;
class QAction;
class QComboBox;
class QPlainTextEdit;

// A control whose state the user's settings keep (one of Settings::controlStates()) and its
// property that holds the value. The control's type chooses the property, and the control is named
// by the member that holds it, so that a control renamed or taken away fails to build rather than
// losing its stored state.
struct StoredControl {
    StoredControl(Settings::Id state, QAbstractButton *button);
    StoredControl(Settings::Id state, QAction *action);
    StoredControl(Settings::Id state, QAbstractSlider *slider);
    StoredControl(Settings::Id state, QComboBox *field);
    StoredControl(Settings::Id state, QPlainTextEdit *memo);
    StoredControl(Settings::Id state, Panel *panel);
    StoredControl(Settings::Id state, ColorButton *button);
    // A control of another kind, with the property that holds the value.
    StoredControl(Settings::Id state, QObject *holder, const char *name);

    Settings::Id id;
    QObject *control;
    const char *property;
};

// A page of the main window: a tab sheet that makes and owns its controls and runs their
// handlers. The window enters the page when the user turns to it, and has it lay its controls
// out when the window's size changes while it shows.
class Page : public QWidget
{
    Q_OBJECT
public:
    // name is the tab sheet's object name; helpContext the help topic of the page. The page is made
    // inside the window, so that its controls are made in the window's font.
    Page(const QString &name, const QString &caption, int helpContext, QWidget *parent);

    QString caption() const { return m_caption; }
    // Binds the handlers to the controls, once the controls hold their values at creation.
    virtual void bindHandlers() = 0;
    // Brings what the page shows up to date, as the user turns to it.
    virtual void enter() = 0;
    // Lays the page's controls out for the page's size.
    virtual void layOut() {}
    // The page's controls whose states the user's settings keep.
    virtual QList<StoredControl> storedControls() const { return {}; }

protected:
    // The palette changed, as a desktop's colour scheme does while the program runs: colours the
    // page chose for the palette it had are chosen again.
    virtual void followPalette() {}
    void changeEvent(QEvent *event) override;

private:
    QString m_caption;
};
