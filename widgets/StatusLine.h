// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStatusBar>

class QLabel;

// The window's status bar: one panel, which shows the hint of the control under the pointer, a
// summary put in its place, or, in bold, the name of the family under the pointer.
//
// Used on the GUI thread only.
class StatusLine : public QStatusBar
{
    Q_OBJECT
public:
    // hint is the bar's own hint, which the panel shows first.
    StatusLine(const QString &hint, QWidget *parent);

    // A summary in place of the hints; an empty one gives the panel back to them.
    void showSummary(const QString &summary);
    void showName(const QString &name);

private:
    void showText(const QString &text);

    QLabel *stbMainPanel;
};
