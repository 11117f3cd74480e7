// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tprfrm.h"
#include "core/fonts/FontSize.h"
#include "core/registry/Registry.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/FreeTypeFontFiles.h"
#include "platform/RegistryStore.h"
#include "tests/support/FakeWindowSystem.h"
#include "tests/support/MainWindowFixture.h"
#include "widgets/Application.h"
#include "widgets/MenuList.h"
#include "widgets/OwnerDrawListBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Puts four font files with extreme metrics or names into the user's fonts folder, opens the main
// window over them and checks that rows, menu items, labels and the status bar keep within bounds
// and show readable names. The files must be in place and the face source brought up to date
// before start(), and they are taken away again only after finish(). The tests find a face through
// its position in fontList(), which they use as the row in both the font list and QuickView.
const QString kTall = QStringLiteral("Tpr Tall");
// A line feed and a tab inside the name; the page and QuickView's accessible text are expected to
// show U+240A and U+2409 in their places.
const QString kControl = QStringLiteral("Tpr\nLine\tBreak");

// The window over the fixture fonts and, installed in the user's fonts folder, fonts that try to
// wreck the layout: one with the largest ascent and descent a font can state, one whose name holds
// control characters, one whose name is 10,000 characters long, and one without names.
class HostileFonts : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        QDir().mkpath(Registry::userFontsFolder());
        for (const char *name : {"TprTall.ttf", "TprControl.ttf", "TprEndless.ttf", "TprNameless.ttf"}) {
            const QString source = QFileInfo(TestEnvironment::fixtureSpareFont()).dir().filePath(QLatin1String(name));
            installed.append(Registry::userFontsFolder() + u'/' + QLatin1String(name));
            // QFile::copy does not overwrite, so a file left from an earlier run fails the set-up
            // here. The path is recorded before the copy, so TearDown also cleans up after a
            // set-up that stopped halfway.
            ASSERT_TRUE(QFile::copy(source, installed.last()));
        }
        faces.bringUpToDate();
        start();
        Application::instance()->restore();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The name is taken from the list instead of being built here. Without a match value(0)
        // gives an empty string, which the length check below then reports.
        endless = fontList().filter(QRegularExpression(QStringLiteral("^Tpr Endless"))).value(0);
        ASSERT_EQ(endless.size(), 10000);
    }
    void TearDown() override
    {
        finish();
        for (const QString &path : installed)
            QFile::remove(path);
        // Brings the source up to date after the removal, so that it does not go on listing the
        // removed files.
        faces.bringUpToDate();
    }

    // A point is 1/72 inch: at 96 dots per inch, 14 points are 18.67 pixels, rounded to 19.
    int pixels(int points) const { return qRound(points * window->screen()->logicalDotsPerInch() / 72.0); }
    int screenWidth() const { return window->screen()->availableGeometry().width(); }
    int row(const QString &face) const { return int(fontList().indexOf(face)); }
    void showInformation(const QString &face)
    {
        control<OwnerDrawListBox>("ltbFonts")->setCurrentRow(row(face));
        // Going to the other tab first makes the next call a real page change; QTabWidget signals
        // nothing when the page asked for is already the current one.
        control<QTabWidget>("pgcSelector")->setCurrentWidget(control("tbsSelector"));
        control<QTabWidget>("pgcSelector")->setCurrentWidget(control("tbsInformation"));
    }

    QStringList installed;
    QString endless;
};

TEST_F(HostileFonts, ATallFaceGetsARowAndAMenuItemOfASaneHeight)
{
    auto *list = control<OwnerDrawListBox>("ltbFonts");
    QCoreApplication::processEvents();
    const int cap = FontSize::maxTextHeight(pixels(14)) + 4;
    EXPECT_LE(list->visualRect(list->model()->index(row(kTall), 0)).height(), cap);
    EXPECT_GT(list->visualRect(list->model()->index(row(kTall), 0)).height(), 4);

    auto *quickView = control<MenuList>("lstQuickView");
    emit control<QMenu>("mitQuickView")->aboutToShow();
    // The row in fontList() is also QuickView's row only while no favourites stand before the full
    // list of families.
    EXPECT_LE(quickView->visualRect(quickView->model()->index(row(kTall), 0)).height(), cap);
}

TEST_F(HostileFonts, NoNameWidensTheTrayMenuPastTheScreen)
{
    auto *quickView = control<QMenu>("mitQuickView");
    emit quickView->aboutToShow();
    EXPECT_LE(quickView->sizeHint().width(), screenWidth());
    auto *items = control<MenuList>("lstQuickView");
    EXPECT_LE(items->visualRect(items->model()->index(row(endless), 0)).width(), screenWidth());
}

TEST_F(HostileFonts, TheInformationPageKeepsItsControlsOnThePage)
{
    showInformation(kTall);
    EXPECT_LE(control("lblFaceName")->height(), FontSize::maxTextHeight(control("lblFaceName")->font().pixelSize()));
    QWidget *page = control("tbsInformation");
    QWidget *last = control("lblChar");
    EXPECT_LE(last->y() + last->height(), page->height()) << "the lowest control stays on the page";

    showInformation(endless);
    EXPECT_LE(control("lblFaceName")->width(), screenWidth());
    EXPECT_TRUE(control<QLabel>("lblFaceName")->text().endsWith(u'\u2026')) << "a name past the screen is elided";
}

TEST_F(HostileFonts, ControlCharactersShowAsVisibleSigns)
{
    showInformation(kControl);
    const QString visible = QStringLiteral("Tpr\u240ALine\u2409Break");
    EXPECT_EQ(control<QLabel>("lblFaceName")->text(), visible);
    EXPECT_EQ(control<QLabel>("lblFaceNameSerif")->text(), visible);
    auto *items = control<MenuList>("lstQuickView");
    EXPECT_EQ(items->model()->index(row(kControl), 0).data(Qt::AccessibleTextRole).toString(), visible)
        << "what screen readers read of QuickView's item";
}

// The font cache names a font without names after its file; the Information page does not list
// the full name that the cache makes of that and the style, which the file does not hold, but the
// file's name, as the viewer does.
TEST_F(HostileFonts, AFaceWithoutNamesGoesByItsFilesName)
{
    showInformation(QStringLiteral("TprNameless"));
    auto *fullNames = control<QComboBox>("cmbFullNames");
    ASSERT_EQ(fullNames->count(), 1);
    EXPECT_EQ(fullNames->itemText(0), QStringLiteral("TprNameless.ttf"));
}

TEST_F(HostileFonts, TheStatusBarShowsTheWholeName)
{
    auto *list = control<OwnerDrawListBox>("ltbFonts");
    const QModelIndex index = list->model()->index(row(endless), 0);
    // The row has to be scrolled into view first: visualRect gives a place outside the viewport
    // for a row out of sight, and the mouse would miss it.
    list->scrollTo(index);
    QTest::mouseMove(list->viewport(), list->visualRect(index).center());
    EXPECT_EQ(control<QLabel>("stbMainPanel")->text(), endless);
}

} // namespace
