// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/ShownWindow.h"
#include "widgets/HelpWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Drives the shown main window through its own controls and checks the effect on the live window,
// its tabs, its help window and its menus. The controls are reached by object name through the
// base fixture, whose "windows" object records what was asked of the window system; several tests
// read that record instead of the screen. Where visibility to a screen reader matters, the tests
// ask Qt's accessibility tree, not the widget. GoogleTest builds a new fixture for each test, so a
// test changes options without putting them back.
class WindowOptions : public ShownWindow
{
protected:
    QTabWidget *pages() { return control<QTabWidget>("pgcSelector"); }
    // Whether the tab bar shows an About tab, as a screen reader sees it.
    bool aboutTabShown()
    {
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(pages()->tabBar());
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface *tab = bar->child(i);
            // The role test passes over the tab bar's other children, such as its scroll buttons.
            // A hidden tab stays in the tree and is told by its invisible state, so false covers
            // both a hidden tab and a missing one.
            if (tab->role() == QAccessible::PageTab &&
                tab->text(QAccessible::Name).trimmed() == QStringLiteral("About"))
                return !tab->state().invisible;
        }
        return false;
    }
};

TEST_F(WindowOptions, ShowWindowOnTopKeepsTheLiveWindowAbove)
{
    auto *topMost = control<QCheckBox>("ckbTopMost");
    // Kept for the last check: changing a window's flags in Qt can create a new native window, and
    // the record is keyed by this id.
    const quintptr native = window.winId();
    EXPECT_TRUE(windows.keptAbove.value(native)) << "applied at the first show";
    topMost->setChecked(false);
    EXPECT_FALSE(windows.keptAbove.value(native));
    topMost->setChecked(true);
    EXPECT_TRUE(windows.keptAbove.value(native));
    // With the record emptied, value() gives false for this window, so the check below passes only
    // if the request is made again.
    windows.keptAbove.clear();
    window.showMinimized();
    window.findChild<QAction *>(QStringLiteral("pitOpenApp"))->trigger();
    EXPECT_TRUE(windows.keptAbove.value(native)) << "applied again when the window comes back from the tray";
    EXPECT_EQ(window.winId(), native) << "the same native window";
}

TEST_F(WindowOptions, ShowHintsShowsTheStatusBar)
{
    QWidget *bar = control("stbMain");
    QWidget *client = control("pnlWindow");
    // Measured while the bar still takes its space. A hidden widget keeps its last size, so the
    // sum below holds: 400 with a bar of 20 must become 420.
    const int withBar = client->height();
    control<QCheckBox>("ckbStatusbar")->setChecked(false);
    // Layouts are redone through posted events; without this the pages would still have their old
    // height.
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(client->height(), withBar + bar->height()) << "the pages take the bar's height";
    control<QCheckBox>("ckbStatusbar")->setChecked(true);
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(WindowOptions, ShowAboutTabShowsTheTabAndMinimizeToTrayReappliesIt)
{
    // Starting on the About page makes hiding its tab force a change of page.
    pages()->setCurrentWidget(control("tbsAbout"));
    control<QCheckBox>("ckbEnableAbout")->setChecked(false);
    EXPECT_FALSE(aboutTabShown());
    EXPECT_EQ(pages()->currentWidget(), control("tbsSelector")) << "the Fonts page comes in its place";
    control<QCheckBox>("ckbTray")->setChecked(false);
    EXPECT_FALSE(aboutTabShown());
    control<QCheckBox>("ckbEnableAbout")->setChecked(true);
    EXPECT_TRUE(aboutTabShown());
}

TEST_F(WindowOptions, TheHelpButtonOpensOneHelpWindowOnItsContents)
{
    auto *button = control<QToolButton>("tbbOpenHelp");
    button->click();
    auto *help = window.findChild<HelpWindow *>(QStringLiteral("helpWindow"));
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(windows.keptAbove.value(help->winId())) << "above, with the window it explains";
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Typorama Help")));
    // Emitting the signal stands for a click on the link to a topic.
    emit help->anchorClicked(QUrl(QStringLiteral("#30")));
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Information")));
    EXPECT_TRUE(help->toPlainText().startsWith(QStringLiteral("Contents"))) << "a way back to the contents";
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    // The second opening must show the first window again, and on its contents instead of the
    // topic left open before.
    button->click();
    EXPECT_EQ(window.findChildren<HelpWindow *>().size(), 1) << "the same window again";
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->toPlainText().contains(QStringLiteral("Typorama Help")));
    help->close();
}

TEST_F(WindowOptions, TheWindowMenuMovesAndSizesTheWindowWithTheKeyboard)
{
    for (const char *item : {"&Move", "&Size"}) {
        // Queued before the menu opens, and run by the event loop. The check after the loop
        // processes no events itself, so this has to run while showWindowMenu() is still in its
        // call.
        QTimer::singleShot(0, [item] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            for (QAction *action : menu->actions()) {
                if (action->text() == QLatin1String(item)) {
                    EXPECT_TRUE(action->isEnabled()) << item;
                    action->trigger();
                }
            }
            // trigger() runs an action without closing the menu that holds it.
            menu->close();
        });
        window.showWindowMenu(window.mapToGlobal(QPoint(4, 4)));
    }
    EXPECT_EQ(windows.requests, (QStringList{"move", "size"})) << "the window manager's keyboard move and size";
}

TEST_F(WindowOptions, TheKeyboardAndScreenReadersFindTheirWay)
{
    for (const char *box : {"scbOptions", "scbAboutDown"})
        EXPECT_EQ(control(box)->focusPolicy(), Qt::NoFocus) << box << " takes no Tab stop of its own";
    for (const char *field : {"cmbSelectorSize", "cmbSampleSize"}) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control(field));
        ASSERT_TRUE(accessible);
        QStringList labels; // its own label, and its group's title
        for (const auto &[label, relation] : accessible->relations(QAccessible::Label))
            labels.append(label->text(QAccessible::Name));
        // The group's title may be among the labels too, so the field's own label is searched for,
        // not compared with the whole list.
        EXPECT_TRUE(labels.contains(QStringLiteral("Font Size"))) << field << ": " << qPrintable(labels.join(u'|'));
    }
    auto *tray = control<QMenu>("pomTray");
    // Runs the menu's preparation without opening it on the screen.
    emit tray->aboutToShow();
    EXPECT_EQ(tray->activeAction(), window.findChild<QAction *>(QStringLiteral("pitOpenApp")))
        << "the default item is ready for Enter";
}

} // namespace
