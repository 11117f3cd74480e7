// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pages/Page.h"

#include "widgets/ColorButton.h"
#include "widgets/Panel.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QVariant>

// Pairs a control with the property that holds its state, and gives pages their shared name,
// caption and palette handling. The typed constructors pass on to the one that takes a property
// name, so the overload chosen by the control's type fixes that name at build time.
StoredControl::StoredControl(Settings::Id state, QAbstractButton *button) : StoredControl(state, button, "checked") {}

StoredControl::StoredControl(Settings::Id state, QAction *action) : StoredControl(state, action, "checked") {}

StoredControl::StoredControl(Settings::Id state, QAbstractSlider *slider) : StoredControl(state, slider, "value") {}

StoredControl::StoredControl(Settings::Id state, QComboBox *field) : StoredControl(state, field, "currentText") {}

StoredControl::StoredControl(Settings::Id state, QPlainTextEdit *memo) : StoredControl(state, memo, "plainText") {}

StoredControl::StoredControl(Settings::Id state, Panel *panel) : StoredControl(state, panel, "fixedHeight") {}

StoredControl::StoredControl(Settings::Id state, ColorButton *button) : StoredControl(state, button, "color") {}

// Both pointers are only kept, not copied or owned, so the name has to outlive this object, as a
// literal does.
StoredControl::StoredControl(Settings::Id state, QObject *holder, const char *name)
    : id(state), control(holder), property(name)
{
}

Page::Page(const QString &name, const QString &caption, int helpContext, QWidget *parent)
    : QWidget(parent), m_caption(caption)
{
    setObjectName(name);
    setProperty("helpContext", helpContext);
    // " Options " becomes "Options" for screen readers; caption() keeps the spaces for the tab.
    setAccessibleName(caption.trimmed());
}

void Page::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        followPalette();
    QWidget::changeEvent(event);
}
