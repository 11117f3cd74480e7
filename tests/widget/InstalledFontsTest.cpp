// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/Registry.h"
#include "tests/support/ShownWindow.h"
#include "tests/support/TestEnvironment.h"
#include "widgets/OwnerDrawListBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kSpare = QStringLiteral("Tpr Spare");

// The window open while fonts come into the user's fonts folder and go from it, as a user or a
// package installs and removes them.
class InstalledFonts : public ShownWindow
{
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        ASSERT_TRUE(QDir().mkpath(Registry::userFontsFolder()));
    }
    void TearDown() override
    {
        finish();
        QFile::remove(installed);
        faces.bringUpToDate();
    }

    OwnerDrawListBox *list() { return control<OwnerDrawListBox>("ltbFonts"); }
    QString face(int row) { return list()->model()->index(row, 0).data().toString(); }
    QString selected() { return face(list()->currentRow()); }
    QString top() { return face(list()->topRow()); }
    // The families QuickView offers at its next opening.
    QStringList quickView()
    {
        auto *tray = control<QMenu>("pomTray");
        emit tray->aboutToShow();
        emit tray->aboutToHide();
        QStringList items;
        for (const QAction *item : control<QMenu>("mitQuickView")->actions())
            items.append(item->text());
        return items;
    }
    // Waits until the list holds kSpare, or no longer does.
    bool listed(bool wanted)
    {
        return QTest::qWaitFor([&] { return fontList().contains(kSpare) == wanted; }, 10000);
    }
    void install() { ASSERT_TRUE(QFile::copy(TestEnvironment::fixtureSpareFont(), installed)); }
    void remove() { ASSERT_TRUE(QFile::remove(installed)); }

    const QString installed = Registry::userFontsFolder() + QStringLiteral("/TprSpare.ttf");
};

TEST_F(InstalledFonts, AFontCopiedInShowsInTheListAndQuickViewAndGoesWithItsFile)
{
    EXPECT_FALSE(quickView().contains(kSpare)) << "QuickView's items made before the font came";
    install();
    ASSERT_TRUE(listed(true));
    EXPECT_EQ(list()->model()->rowCount(), fontList().size());
    EXPECT_TRUE(quickView().contains(kSpare));
    EXPECT_EQ(quickView().size(), fontList().size());

    remove();
    ASSERT_TRUE(listed(false));
    EXPECT_FALSE(quickView().contains(kSpare));
}

// The rows after the new family move by one; the user's place stays on the same families.
TEST_F(InstalledFonts, TheSelectedFamilyAndTheTopRowStay)
{
    const auto before = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    const int spareRow =
        int(std::upper_bound(fontList().begin(), fontList().end(), kSpare, before) - fontList().begin());
    ASSERT_LT(spareRow + 1, fontList().size());
    // As far down as the fixture fonts let the list scroll.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        list()->scrollToBottom();
        return list()->topRow() > 0;
    }));
    list()->setCurrentRow(spareRow + 1);
    const QString wasTop = top();
    const QString wasSelected = selected();

    install();
    ASSERT_TRUE(listed(true));
    EXPECT_TRUE(QTest::qWaitFor([&] { return top() == wasTop; })) << top().toStdString();
    EXPECT_EQ(selected(), wasSelected);
    EXPECT_EQ(list()->currentRow(), spareRow + 2);

    remove();
    ASSERT_TRUE(listed(false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return top() == wasTop; })) << top().toStdString();
    EXPECT_EQ(selected(), wasSelected);
}

TEST_F(InstalledFonts, ARemovedSelectedFamilyPassesTheSelectionToTheNext)
{
    install();
    ASSERT_TRUE(listed(true));
    const int row = int(fontList().indexOf(kSpare));
    ASSERT_LT(row + 1, fontList().size());
    const QString next = fontList().at(row + 1);
    list()->setCurrentRow(row);

    remove();
    ASSERT_TRUE(listed(false));
    EXPECT_EQ(selected(), next);
}

} // namespace
