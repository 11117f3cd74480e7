// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// Context help on F1: the help file's topic of a control's help context, in a pop-up.
namespace ContextHelp {

// The control whose help context applies to widget: the widget itself or its nearest ancestor
// with a non-zero "helpContext" property; null when none has one.
const QWidget *carrier(const QWidget *widget);
int helpContext(const QWidget *widget);

// Shows topic context of the help file at path in a pop-up whose top-left corner stands at
// globalPos; the pop-up, or null when there is no such topic.
QWidget *showPopup(const QString &path, int context, QPoint globalPos);

} // namespace ContextHelp
