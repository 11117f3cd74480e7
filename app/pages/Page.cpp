// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pages/Page.h"

#include <QEvent>
#include <QVariant>

Page::Page(const QString &name, const QString &caption, int helpContext, QWidget *parent)
    : QWidget(parent), m_caption(caption)
{
    setObjectName(name);
    setProperty("helpContext", helpContext);
    setAccessibleName(caption.trimmed());
}

void Page::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        followPalette();
    QWidget::changeEvent(event);
}
