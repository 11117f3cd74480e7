// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEventLoop>
#include <QObject>
#include <QWidgetList>

#include <chrono>

// Lets the event loop run until one of some widgets has painted itself on the screen, for at most
// a given time. The user's input and the sockets' notices wait meanwhile: they come to a program
// that is still being made.
class PaintWait : public QObject
{
public:
    static void untilPainted(const QWidgetList &widgets, std::chrono::milliseconds limit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QEventLoop m_loop;
};
