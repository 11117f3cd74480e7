// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/ShownWindow.h"
#include "widgets/MenuList.h"
#include "widgets/OwnerDrawListBox.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The star's gold, as the favourite's picture fills it.
bool isGold(const QColor &c)
{
    return c.red() > 200 && c.green() > 150 && c.blue() < 100;
}

class FavouritesTest : public ShownWindow
{
protected:
    OwnerDrawListBox *list() { return control<OwnerDrawListBox>("ltbFonts"); }
    // Through the window made last, also after a restart.
    QAction *item() { return control<QAction>("pitFavourite"); }
    void select(const QString &family) { list()->setCurrentRow(int(fontList().indexOf(family))); }
    // The list's menu over family, opened and closed again as a right click and Escape do.
    void openMenu(const QString &family)
    {
        select(family);
        emit list()->customContextMenuRequested(QPoint(2, 2));
        control<QMenu>("pomList")->close();
    }
    void toggle(const QString &family)
    {
        openMenu(family);
        item()->trigger();
    }
    // The texts QuickView's rows give screen readers at its next opening, one after the other.
    QString quickView()
    {
        auto *tray = control<QMenu>("pomTray");
        emit tray->aboutToShow();
        emit control<QMenu>("mitQuickView")->aboutToShow();
        emit tray->aboutToHide();
        const QAbstractItemModel *rows = control<MenuList>("lstQuickView")->model();
        QStringList texts;
        for (int row = 0; row < rows->rowCount(); ++row)
            texts.append(rows->index(row, 0).data(Qt::AccessibleTextRole).toString());
        return texts.join(u'|');
    }
    // Whether the list's row of family shows the star at the list's right edge.
    bool marked(const QString &family)
    {
        QCoreApplication::processEvents();
        const QImage image = list()->viewport()->grab().toImage();
        const QRect row = list()->visualRect(list()->model()->index(int(fontList().indexOf(family)), 0));
        for (int x = image.width() - 18; x < image.width(); ++x) {
            if (isGold(image.pixelColor(x, row.center().y())))
                return true;
        }
        return false;
    }
};

TEST_F(FavouritesTest, TheListsMenuAddsAndRemovesAFavouriteAfterCopyName)
{
    const QList<QAction *> items = control<QMenu>("pomList")->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.at(items.indexOf(control<QAction>("pitCopyName")) + 1), item());
    openMenu(QStringLiteral("Tpr Sans"));
    EXPECT_EQ(item()->text(), QStringLiteral("Add to &Favourites"));
    EXPECT_FALSE(marked(QStringLiteral("Tpr Sans")));
    item()->trigger();
    openMenu(QStringLiteral("Tpr Sans"));
    EXPECT_EQ(item()->text(), QStringLiteral("Remove from &Favourites"));
    EXPECT_TRUE(marked(QStringLiteral("Tpr Sans")));
    EXPECT_FALSE(marked(QStringLiteral("Tpr Variable")));
    item()->trigger();
    EXPECT_FALSE(marked(QStringLiteral("Tpr Sans")));
}

TEST_F(FavouritesTest, TheStandardStyleMarksAFavouriteAtTheRowsEndToo)
{
    toggle(QStringLiteral("Tpr Variable"));
    control<QRadioButton>("robStandard")->setChecked(true);
    control<QTabWidget>("pgcSelector")->setCurrentWidget(control("tbsOptions"));
    control<QTabWidget>("pgcSelector")->setCurrentWidget(control("tbsSelector"));
    select(QStringLiteral("Tpr Sans")); // the mark on the base colour
    EXPECT_TRUE(marked(QStringLiteral("Tpr Variable")));
    EXPECT_FALSE(marked(QStringLiteral("Tpr Sans")));
    const QRect favourite = list()->visualRect(list()->model()->index(int(fontList().indexOf("Tpr Variable")), 0));
    const QRect plain = list()->visualRect(list()->model()->index(int(fontList().indexOf("Tpr Sans")), 0));
    EXPECT_EQ(favourite.height(), plain.height()) << "the mark fits the row";
}

TEST_F(FavouritesTest, QuickViewListsTheFavouritesFirstThenEveryFamily)
{
    EXPECT_EQ(quickView(), fontList().join(u'|')) << "no favourites yet";
    toggle(QStringLiteral("Tpr Variable"));
    toggle(QStringLiteral("Tpr Collection Two"));
    EXPECT_EQ(quickView(), (QStringList({"Tpr Collection Two", "Tpr Variable"}) + fontList()).join(u'|'))
        << "in the catalogue's order";

    // The separator below the last favourite, on the menu's background, with the next item below it.
    auto *items = control<MenuList>("lstQuickView");
    auto *menu = control<QMenu>("mitQuickView");
    emit control<QMenu>("pomTray")->aboutToShow();
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QRect last = items->visualRect(items->model()->index(1, 0));
    items->setCurrentIndex(items->model()->index(1, 0));
    const QImage image = items->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(last.right() - 1, last.top() + 2), menu->palette().highlight().color());
    const QRgb highlight = menu->palette().highlight().color().rgb();
    int separatorRows = 0;
    for (int y = last.bottom(); y > last.top() && image.pixel(last.right() - 1, y) != highlight; --y)
        separatorRows += image.pixel(last.right() - 1, y) == menu->palette().mid().color().rgb();
    EXPECT_EQ(separatorRows, 1) << "one line between the favourites and the rest";
    menu->close();

    toggle(QStringLiteral("Tpr Variable"));
    EXPECT_EQ(quickView(), (QStringList({"Tpr Collection Two"}) + fontList()).join(u'|'));
}

TEST_F(FavouritesTest, AreKeptOverARestart)
{
    toggle(QStringLiteral("Tpr Sans"));
    finish();
    start();
    EXPECT_TRUE(quickView().startsWith(QStringLiteral("Tpr Sans|Default|")));
    // As a screen reader reads the rows of a window that has not shown them before. (Offscreen, Qt
    // tells its accessible rows of no change: those of a window that showed them stay as they were.)
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(control<MenuList>("lstQuickView"));
    ASSERT_EQ(rows->childCount(), fontList().size() + 1);
    EXPECT_EQ(rows->child(0)->text(QAccessible::Name), QStringLiteral("Tpr Sans"));
    EXPECT_EQ(rows->child(1)->text(QAccessible::Name), fontList().first());
    openMenu(QStringLiteral("Tpr Sans"));
    EXPECT_EQ(item()->text(), QStringLiteral("Remove from &Favourites"));
}

} // namespace
