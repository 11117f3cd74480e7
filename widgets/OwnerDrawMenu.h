// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/OwnerDrawMenuStyle.h"

#include <QMenu>

// A menu whose plain items the program measures and draws itself, from the items' own data
// rather than their texts; the texts only serve screen readers.
class OwnerDrawMenu : public QMenu
{
    Q_OBJECT
public:
    OwnerDrawMenu(OwnerDrawMenuStyle::Measure measure, OwnerDrawMenuStyle::Draw draw, QWidget *parent = nullptr);

    // Has the items measured again when the menu next lays them out.
    void remeasure();

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
};
