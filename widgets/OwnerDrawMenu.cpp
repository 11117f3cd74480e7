// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/OwnerDrawMenu.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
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

// A key that types a character goes to the search; a space only once the search has begun, since
// alone it chooses the active item.
void OwnerDrawMenu::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool typing =
        !text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (m_sinceTyped.isValid() && m_sinceTyped.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    if (!typing || (m_typed.isEmpty() && text == u' ')) {
        QMenu::keyPressEvent(event);
        return;
    }
    m_typed += text;
    m_sinceTyped.start();
    if (QAction *found = firstItemStartingWith(m_typed))
        setActiveAction(found);
}

QAction *OwnerDrawMenu::firstItemStartingWith(const QString &typed) const
{
    for (QAction *item : actions()) {
        if (item->isVisible() && QString(item->text())
                                     .replace(QStringLiteral("&&"), QStringLiteral("&"))
                                     .startsWith(typed, Qt::CaseInsensitive))
            return item;
    }
    return nullptr;
}
