// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/PaintWait.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

void PaintWait::untilPainted(const QWidgetList &widgets, std::chrono::milliseconds limit)
{
    if (widgets.isEmpty())
        return;
    PaintWait wait;
    for (QWidget *widget : widgets)
        widget->installEventFilter(&wait);
    QTimer::singleShot(limit, &wait.m_loop, &QEventLoop::quit);
    wait.m_loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

bool PaintWait::eventFilter(QObject *, QEvent *event)
{
    // The widget paints after this filter and puts its painting on the screen before the loop
    // takes the next event; the loop ends then.
    if (event->type() == QEvent::Paint)
        QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
    return false;
}
