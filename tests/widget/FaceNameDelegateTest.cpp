// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/delegates/FaceNameDelegate.h"

#include "fonts/FontLibrary.h"
#include "fonts/FontListModel.h"
#include "tests/support/BuiltCatalogue.h"
#include "tests/support/CountingFontFiles.h"
#include "tests/support/FakeFaceSource.h"

#include <QFontMetrics>
#include <QListView>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using Look = FaceNameDelegate::Look;

// The delegates of the list and of QuickView over a library of fixed fonts, which the counting font
// files measure at 500 units a character and 1000 units high.
class FaceNameDelegateTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(buildCatalogue(library));
        standIn.setPixelSize(20);
        for (FaceNameDelegate *delegate : {&row, &item})
            delegate->setPixelSize(20);
        view.setModel(&model);
    }

    QSize sizeOf(FaceNameDelegate &delegate, int family, int listWidth = 100) const
    {
        QStyleOptionViewItem option;
        option.font = standIn;
        option.rect = QRect(0, 0, listWidth, 0);
        option.widget = &view;
        return delegate.sizeHint(option, model.index(family));
    }

    FakeFaceSource faces = FakeFaceSource::fromNames({"Bee", "ay", "Sea"});
    CountingFontFiles fontFiles;
    FontLibrary library{faces, fontFiles};
    FontListModel model{library}; // ay, Bee, Sea
    QListView view;
    QFont standIn;
    FaceNameDelegate row{library, Look::ListRow};
    FaceNameDelegate item{library, Look::MenuItem};
};

// A face that waits for the background's measures gets the size of its name in the view's font,
// from its characters' advances, and says so, until it is measured; a list row spans the list.
TEST_F(FaceNameDelegateTest, WaitingFacesAreEstimatedInTheStandInWithoutAFileRead)
{
    library.setMeasuringUnderway(true);
    library.takeMeasures({{"Sea", DesignMetrics{2000, 1000, 1000, 4000}}});
    const QFontMetrics metrics(standIn);
    const QSize ay(metrics.horizontalAdvance(u'a') + metrics.horizontalAdvance(u'y'), metrics.height());
    const struct {
        FaceNameDelegate *delegate;
        int family;
        QSize size;
        bool estimated;
    } cases[] = {
        {&row, 0, QSize(100, ay.height() + 4), true},
        {&item, 0, ay + QSize(4, 4), true},
        {&row, 2, QSize(100, 24), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(sizeOf(*c.delegate, c.family), c.size) << c.family;
        EXPECT_EQ(c.delegate->takeEstimated(), c.estimated) << c.family;
        EXPECT_FALSE(c.delegate->takeEstimated()) << "told once";
    }
    row.showsNameWhole(model.index(0), QSize(100, 24), standIn);
    EXPECT_FALSE(row.takeEstimated()) << "a tooltip's question sizes no row";
    EXPECT_EQ(fontFiles.measured, 0) << "no file read while the faces are measured elsewhere";

    library.setMeasuringUnderway(false);
    EXPECT_EQ(sizeOf(row, 0), QSize(100, 24));
    EXPECT_FALSE(row.takeEstimated());
}

// A menu's item is as wide as its name with the margins, but never wider than the screen.
TEST_F(FaceNameDelegateTest, MenuItemsAreAsWideAsTheirNamesUpToTheScreensWidth)
{
    EXPECT_EQ(sizeOf(item, 1), QSize(30, 20) + QSize(4, 4));
    item.setPixelSize(1000);
    EXPECT_EQ(sizeOf(item, 1), QSize(view.screen()->availableGeometry().width(), 1004));
}

// A row shows its name whole when the name and a favourite's mark fit; a row that shows other text
// in its face needs room for the name after it.
TEST_F(FaceNameDelegateTest, TellsWhetherARowShowsItsNameWhole)
{
    const QModelIndex bee = model.index(1);
    EXPECT_TRUE(row.showsNameWhole(bee, QSize(34, 24), standIn)) << "30 pixels and the margins";
    EXPECT_FALSE(row.showsNameWhole(bee, QSize(33, 24), standIn));
    row.setRowText(QStringLiteral("abcd"));
    const int name = QFontMetrics(standIn).horizontalAdvance(QStringLiteral("Bee"));
    const int room = 40 + 12 + name + 4; // the text, the gap, the name and the margins
    EXPECT_TRUE(row.showsNameWhole(bee, QSize(room, 40), standIn));
    EXPECT_FALSE(row.showsNameWhole(bee, QSize(room - 1, 40), standIn));
}

} // namespace
