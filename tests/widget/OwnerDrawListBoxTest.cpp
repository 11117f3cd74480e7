// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/OwnerDrawListBox.h"

#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TallRows : public QStyledItemDelegate
{
public:
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), 31);
    }
};

// A list of 300 rows, owner-drawn ones 31 pixels high, in a window of its own.
class OwnerDrawListBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QStringList faces;
        for (int i = 0; i < 300; ++i)
            faces.append(QStringLiteral("Face %1").arg(i));
        model.setStringList(faces);
        list.setModel(&model);
        list.setOwnerDrawDelegate(&tall);
        list.resize(200, 300);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        settle();
    }

    // The point is in viewport coordinates, just inside the top-left corner. The result is -1 if
    // no row lies there.
    int topRow() const { return list.indexAt(QPoint(2, 2)).row(); }

    // Waits until the list has laid out all its rows, which it does in batches.
    void settle()
    {
        // The rounds work off posted events, and the wait after them gives timers the time to
        // expire.
        for (int i = 0; i < 100; ++i)
            QCoreApplication::processEvents();
        QTest::qWait(50);
        QCoreApplication::processEvents();
    }

    QStringListModel model;
    TallRows tall;
    OwnerDrawListBox list;
};

TEST_F(OwnerDrawListBoxTest, KeepsTheTopRowWhenItsRowsAreMeasuredAnew)
{
    list.scrollTo(model.index(36), QAbstractItemView::PositionAtTop);
    settle();
    ASSERT_EQ(topRow(), 36);
    // Each change starts from the state the one before it left, so the order matters: recreate()
    // measures while the owner-drawn style is set.
    const struct {
        const char *what;
        std::function<void()> change;
    } changes[] = {
        {"to the owner-drawn style", [this] { list.setListStyle(OwnerDrawListBox::Style::OwnerDrawVariable); }},
        {"measured again", [this] { list.recreate(); }},
        {"back to the standard style", [this] { list.setListStyle(OwnerDrawListBox::Style::Standard); }},
    };
    for (const auto &c : changes) {
        c.change();
        settle();
        EXPECT_EQ(topRow(), 36) << c.what;
    }
}

TEST_F(OwnerDrawListBoxTest, StaysFullAtTheEnd)
{
    list.setListStyle(OwnerDrawListBox::Style::OwnerDrawVariable);
    settle();
    list.scrollToBottom();
    settle();
    const int top = topRow();
    list.setListStyle(OwnerDrawListBox::Style::Standard);
    settle();
    const QRect last = list.visualRect(model.index(299));
    EXPECT_LE(last.bottom(), list.viewport()->height());
    // The gap below the last row must be smaller than a row. With a viewport 296 high and rows of
    // 16, a bottom of 281 passes (297 > 296) and 280 does not.
    EXPECT_GT(last.bottom() + last.height(), list.viewport()->height())
        << "the shorter rows fill the list down to its bottom edge";
    EXPECT_LE(topRow(), top);
}

// A list whose rows are still to be laid out as it shows paints the rows it shows in its first
// frame, with the kept row at the top: rows measured anew while it was hidden or while their
// batches were under way, and a change of style as the window's page shows, before the window
// paints. The window paints before the list's batches come.
TEST_F(OwnerDrawListBoxTest, ShowsItsRowsInItsFirstFrame)
{
    const struct {
        const char *what;
        int top;
        std::function<void()> open;
    } cases[] = {
        {"measured anew while hidden", 0, [this] { list.hide(), list.recreate(), list.show(); }},
        {"measured anew with a top row below the first batch", 200,
         [this] { list.hide(), list.recreate(), list.show(); }},
        {"hidden while its batches were under way", 200,
         [this] {
             list.recreate();
             QCoreApplication::processEvents(); // the first batch, from the view's timer
             list.hide(), list.show();
         }},
        {"its style changed as it showed", 200,
         [this] {
             list.hide(), list.show();
             list.setListStyle(OwnerDrawListBox::Style::OwnerDrawVariable);
         }},
    };
    for (const auto &c : cases) {
        list.setListStyle(OwnerDrawListBox::Style::Standard);
        settle();
        list.scrollTo(model.index(c.top), QAbstractItemView::PositionAtTop);
        settle();
        c.open();
        list.viewport()->grab(); // the first frame, before any event is handled
        EXPECT_EQ(topRow(), c.top) << c.what;
        EXPECT_TRUE(list.indexAt(QPoint(2, list.viewport()->height() - 2)).isValid())
            << c.what << ": the rows fill the view";
    }
}

} // namespace
