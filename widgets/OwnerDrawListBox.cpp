#include "widgets/OwnerDrawListBox.h"

#include <QPainter>
#include <QStyledItemDelegate>

class OwnerDrawListBox::Delegate : public QStyledItemDelegate
{
public:
    explicit Delegate(OwnerDrawListBox *list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        int height = kStandardItemHeight;
        if (m_list->m_measure)
            m_list->m_measure(index.row(), height);
        return QSize(option.rect.width(), height);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &pal = option.palette;
        painter->save();
        painter->setBrush(selected ? pal.highlight() : pal.base());
        painter->setPen(selected ? pal.highlightedText().color() : pal.text().color());
        painter->setFont(m_list->font());
        if (m_list->m_draw)
            m_list->m_draw(*painter, index.row(), option.rect);
        painter->restore();
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.rect = option.rect;
            focus.state = option.state | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.backgroundColor = selected ? pal.highlight().color() : pal.base().color();
            m_list->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_list);
        }
    }

private:
    OwnerDrawListBox *m_list;
};

OwnerDrawListBox::OwnerDrawListBox(QWidget *parent)
    : QListWidget(parent), m_standardDelegate(itemDelegate()), m_ownerDelegate(new Delegate(this))
{
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    setBatchSize(25);
}

void OwnerDrawListBox::setHandlers(Measure measure, Draw draw)
{
    m_measure = std::move(measure);
    m_draw = std::move(draw);
}

void OwnerDrawListBox::setListStyle(Style style)
{
    if (style == m_style)
        return;
    m_style = style;
    const bool ownerDrawn = style == Style::OwnerDrawVariable;
    setItemDelegate(ownerDrawn ? static_cast<QAbstractItemDelegate *>(m_ownerDelegate) : m_standardDelegate);
    setUniformItemSizes(!ownerDrawn);
    recreate();
}

void OwnerDrawListBox::recreate()
{
    scheduleDelayedItemsLayout();
    viewport()->update();
}
