// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/OwnerDrawListBox.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <utility>

// The standard style draws a row's decoration after its text, so that the texts of rows with and
// without one start alike, and ends a row at the list's edge: the rows are all as wide as the widest
// when one is wider than the list, which left the decoration out of sight.
class OwnerDrawListBox::StandardDelegate : public QStyledItemDelegate
{
public:
    explicit StandardDelegate(OwnerDrawListBox *list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem row = option;
        row.rect.setRight(qMin(row.rect.right(), m_list->viewport()->width() - 1));
        QStyledItemDelegate::paint(painter, row, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationPosition = QStyleOptionViewItem::Right;
    }

private:
    OwnerDrawListBox *m_list;
};

OwnerDrawListBox::OwnerDrawListBox(QWidget *parent) : QListView(parent), m_standardDelegate(new StandardDelegate(this))
{
    setItemDelegate(m_standardDelegate);
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    setBatchSize(25);
}

void OwnerDrawListBox::setOwnerDrawDelegate(QAbstractItemDelegate *delegate)
{
    m_ownerDelegate = delegate;
    if (m_style == Style::OwnerDrawVariable)
        setItemDelegate(delegate);
}

void OwnerDrawListBox::setCurrentRow(int row)
{
    setCurrentIndex(model()->index(row, 0));
}

void OwnerDrawListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    emit currentRowChanged(current.row());
}

// A view lays its rows out from a timer once they changed, in batches, and shows none of them
// until the last batch is laid out: a window that opened with rows still to be laid out, or whose
// page changed the list's style as it showed, painted an empty list first, and the rows a few
// frames later. The first painting after the list shows lays out the rows that wait at once
// instead, and the row to keep at the top gets its place; later changes go on in batches.
void OwnerDrawListBox::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    m_painted = false;
}

void OwnerDrawListBox::paintEvent(QPaintEvent *event)
{
    if (!std::exchange(m_painted, true))
        layOutWaitingRows();
    QListView::paintEvent(event);
}

// In a single pass: a layout that waits is carried out whole as the last row's place is asked, and
// one whose batches are under way is done anew, whole.
void OwnerDrawListBox::layOutWaitingRows()
{
    setLayoutMode(QListView::SinglePass);
    if (!lastRowLaidOut())
        doItemsLayout();
    setLayoutMode(QListView::Batched);
}

// Whether the view has laid out its last row; asking for a row's place carries out a layout that
// waits first.
bool OwnerDrawListBox::lastRowLaidOut() const
{
    return count() == 0 || rectForIndex(model()->index(count() - 1, 0, rootIndex())).isValid();
}

void OwnerDrawListBox::setListStyle(Style style)
{
    if (style == m_style)
        return;
    m_style = style;
    m_keptTop = topRow(); // before the new delegate makes the rows laid out anew
    const bool ownerDrawn = style == Style::OwnerDrawVariable;
    setItemDelegate(ownerDrawn ? m_ownerDelegate : m_standardDelegate);
    setUniformItemSizes(!ownerDrawn);
    recreate();
}

void OwnerDrawListBox::recreate()
{
    keepTopRow(m_keptTop < 0 ? topRow() : m_keptTop);
}

void OwnerDrawListBox::keepTopRow(int row)
{
    m_keptTop = row;
    scheduleDelayedItemsLayout();
    viewport()->update();
}

// The list lays its rows out in batches and sets its scroll bars anew at the first and the last.
// Once the kept top row has its place, and the rows below it fill the view or the last row is laid
// out, the row goes back to the top.
void OwnerDrawListBox::updateGeometries()
{
    QListView::updateGeometries();
    if (m_keptTop < 0)
        return;
    const QModelIndex top = model()->index(m_keptTop, 0);
    if (!top.isValid()) {
        m_keptTop = -1;
        return;
    }
    if (rectForIndex(top).isEmpty())
        return;
    scrollTo(top, PositionAtTop);
    if (indexAt(QPoint(0, 0)) == top || !rectForIndex(model()->index(count() - 1, 0)).isEmpty())
        m_keptTop = -1;
}
