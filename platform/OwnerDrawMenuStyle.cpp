/*
 * Lets two callbacks size and paint the ordinary entries of a menu, and leaves the rest to Fusion.
 * Size and paint requests pass through the same filter, so an entry is both measured and drawn by
 * the callbacks or by neither. Both callbacks get the caption in the same unescaped form, which
 * keeps the measured width true to the drawn text.
 */
#include "platform/OwnerDrawMenuStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

// Null stands for "let Fusion do it": a missing option, an option of another type, a separator or
// a submenu entry.
const QStyleOptionMenuItem *plainItem(const QStyleOption *option)
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    return item && item->menuItemType == QStyleOptionMenuItem::Normal ? item : nullptr;
}

} // namespace

OwnerDrawMenuStyle::OwnerDrawMenuStyle(Measure measure, Draw draw)
    : QProxyStyle(QStringLiteral("Fusion")), m_measure(std::move(measure)), m_draw(std::move(draw))
{
}

// Qt menu texts double an ampersand that is meant literally: "Cut && Paste" becomes "Cut & Paste".
// A single one, the mnemonic mark, stays in.
QString OwnerDrawMenuStyle::caption(const QString &menuText)
{
    QString text = menuText;
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QSize OwnerDrawMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                           const QWidget *widget) const
{
    const QStyleOptionMenuItem *item = type == CT_MenuItem ? plainItem(option) : nullptr;
    if (!item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    int width = size.width();
    int height = size.height();
    m_measure(caption(item->text), width, height);
    return QSize(width, height);
}

void OwnerDrawMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
    const QStyleOptionMenuItem *item = element == CE_MenuItem ? plainItem(option) : nullptr;
    if (!item)
        return QProxyStyle::drawControl(element, option, painter, widget);
    const bool selected = item->state & State_Selected;
    // The painter is shared with the rest of the menu, so whatever the callback changes must be
    // undone.
    painter->save();
    painter->setBrush(selected ? item->palette.highlight() : item->palette.window());
    painter->setPen(selected ? item->palette.highlightedText().color() : item->palette.text().color());
    m_draw(caption(item->text), *painter, item->rect, selected);
    painter->restore();
}

int OwnerDrawMenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                  QStyleHintReturn *returnData) const
{
    // A menu taller than the screen then scrolls instead of breaking into columns.
    if (hint == SH_Menu_Scrollable)
        return true;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
