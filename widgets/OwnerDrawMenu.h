// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/OwnerDrawMenuStyle.h"

#include <QElapsedTimer>
#include <QMenu>

// A menu whose plain items the program measures and draws itself, from the items' own data
// rather than their texts; the texts serve screen readers and finding by typing: letters typed in
// quick succession move to the first item whose text starts with them, ignoring letter case, as
// in a list.
class OwnerDrawMenu : public QMenu
{
    Q_OBJECT
public:
    OwnerDrawMenu(OwnerDrawMenuStyle::Measure measure, OwnerDrawMenuStyle::Draw draw, QWidget *parent = nullptr);

    // Has the items measured again when the menu next lays them out.
    void remeasure();

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QAction *firstItemStartingWith(const QString &typed) const;

    QString m_typed; // the letters typed so far
    QElapsedTimer m_sinceTyped;
};
