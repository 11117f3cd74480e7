// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/OwnerDrawMenuStyle.h"

#include <QAction>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

// The action of a plain item, which an OwnerDrawMenu gives its items' style options.
const QAction *plainItem(const QStyleOption *option)
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // Separators, submenu entries and scrollers have other types, so they keep the base style's
    // look.
    if (!item || item->menuItemType != QStyleOptionMenuItem::Normal)
        return nullptr;
    // Null as well when the option carries no object or one that is not an action; the callers
    // then fall back to the base style.
    return qobject_cast<const QAction *>(item->styleObject);
}

} // namespace

// What the handlers don't cover is left to Fusion, whatever style the application uses. Both
// handlers must be set, as calling an empty std::function throws.
OwnerDrawMenuStyle::OwnerDrawMenuStyle(Measure measure, Draw draw)
    : QProxyStyle(QStringLiteral("Fusion")), m_measure(std::move(measure)), m_draw(std::move(draw))
{
}

QSize OwnerDrawMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                           const QWidget *widget) const
{
    const QAction *action = type == CT_MenuItem ? plainItem(option) : nullptr;
    if (!action)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    int width = size.width();
    int height = size.height();
    // The result is final, with no padding added by the base style; a dimension the handler leaves
    // alone keeps the size passed in.
    m_measure(*action, width, height);
    return QSize(width, height);
}

void OwnerDrawMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    const QAction *action = element == CE_MenuItem ? plainItem(option) : nullptr;
    if (!action)
        return QProxyStyle::drawControl(element, option, painter, widget);
    const bool selected = option->state & State_Selected;
    // Keeps the handler's changes to pen, font or clipping from reaching what is painted next with
    // this painter.
    painter->save();
    painter->setBrush(selected ? option->palette.highlight() : option->palette.window());
    painter->setPen(selected ? option->palette.highlightedText().color() : option->palette.text().color());
    // The brush is only set, nothing is filled yet: the handler has to paint the background too.
    m_draw(*action, *painter, option->rect, selected);
    painter->restore();
}

int OwnerDrawMenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                  QStyleHintReturn *returnData) const
{
    if (hint == SH_Menu_Scrollable)
        return true;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
