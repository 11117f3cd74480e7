// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ExportedTrayMenu.h"

#include "fonts/FontLibrary.h"
#include "fonts/FontListModel.h"
#include "tests/support/BuiltCatalogue.h"
#include "tests/support/CountingFontFiles.h"
#include "tests/support/FakeFaceSource.h"

#include <QAction>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The tray menu as a StatusNotifierItem host reads it, over a library of fixed fonts.
class ExportedTrayMenuTest : public testing::Test
{
protected:
    // Looked up by name at each call, because a new catalogue brings a new submenu; a pointer kept
    // from before would be stale.
    QMenu *quickView() const { return menu.findChild<QMenu *>(QStringLiteral("mitQuickViewExported")); }
    QStringList labels() const
    {
        QStringList texts;
        for (QAction *item : quickView()->actions())
            texts.append(item->text());
        return texts;
    }

    // The order of these members matters: each is built from ones above it, and the menu, being
    // last, is destroyed before the model and the actions it was given.
    FakeFaceSource faces = FakeFaceSource::fromNames({"Bee", "Sea & Sky", "ay"});
    CountingFontFiles fontFiles;
    FontLibrary library{faces, fontFiles};
    FontListModel model{library};
    QAction open{QStringLiteral("&Open")};
    QAction exit{QStringLiteral("E&xit")};
    ExportedTrayMenu menu{model, &open, &exit, nullptr};
};

TEST_F(ExportedTrayMenuTest, QuickViewHoldsEveryFamilyByNameAndChoosingOneTellsIt)
{
    ASSERT_TRUE(buildCatalogue(library));
    ASSERT_TRUE(quickView());
    EXPECT_TRUE(labels().isEmpty()) << "no items before the menu is exported";
    const QList<QAction *> items = menu.actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], &open);
    EXPECT_EQ(items[1]->menu(), quickView());
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_EQ(items[3], &exit);

    // One call is enough: the catalogue built further down reaches the items without another.
    menu.followFonts();
    EXPECT_EQ(labels(), (QStringList{"ay", "Bee", "Sea && Sky"})) << "in the list's order, an ampersand as text";
    QSignalSpy chosen(&menu, &ExportedTrayMenu::chosen);
    // Index 2 is the family whose label has its ampersand doubled for display; the signal must
    // carry the name with a single one.
    quickView()->actions().at(2)->trigger();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toString(), QStringLiteral("Sea & Sky"));

    // Assigned in place, so the library, made over this same object, finds the new family at its
    // next build.
    faces = FakeFaceSource::fromNames({"Dee"});
    ASSERT_TRUE(buildCatalogue(library));
    EXPECT_EQ(labels(), (QStringList{"Dee"})) << "a new catalogue, new items";
    EXPECT_EQ(menu.actions().at(1)->menu(), quickView()) << "in QuickView's place";
    EXPECT_EQ(menu.findChildren<QMenu *>().size(), 1) << "the old QuickView gone";
}

} // namespace
