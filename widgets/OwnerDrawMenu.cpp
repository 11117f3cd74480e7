// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/OwnerDrawMenu.h"

#include <QEvent>
#include <QStyleOptionMenuItem>

OwnerDrawMenu::OwnerDrawMenu(OwnerDrawMenuStyle::Measure measure, OwnerDrawMenuStyle::Draw draw, QWidget *parent)
    : QMenu(parent)
{
    auto *style = new OwnerDrawMenuStyle(std::move(measure), std::move(draw));
    style->setParent(this);
    setStyle(style);
}

// The style option of an item is all that the style is given to measure and draw it by: it
// carries the item's action, so the style can hand the action to the handlers.
void OwnerDrawMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    option->styleObject = const_cast<QAction *>(action);
}

void OwnerDrawMenu::remeasure()
{
    // A menu keeps its items' sizes until its font or style changes.
    QEvent change(QEvent::FontChange);
    changeEvent(&change);
}
