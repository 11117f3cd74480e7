// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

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

protected:
    // The palette changed, as a desktop's colour scheme does while the program runs: colours the
    // page chose for the palette it had are chosen again.
    virtual void followPalette() {}
    void changeEvent(QEvent *event) override;

private:
    QString m_caption;
};
