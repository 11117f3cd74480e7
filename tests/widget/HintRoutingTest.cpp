// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tprfrm.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/RegistryStore.h"
#include "tests/support/ShownWindow.h"
#include "widgets/Application.h"

#include <QCursor>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class HintRouting : public ShownWindow
{
protected:
    void SetUp() override
    {
        ShownWindow::SetUp();
        // The sample pane and its splitter show in the standard drawing mode.
        window.findChild<QRadioButton *>(QStringLiteral("robStandard"))->setChecked(true);
        auto *pages = window.findChild<QTabWidget *>(QStringLiteral("pgcSelector"));
        // The detour over page 2 makes the return to page 0 a real change: setting the index a tab
        // widget already has emits no signal.
        pages->setCurrentIndex(2);
        pages->setCurrentIndex(0);
        // No hint to begin with, whatever the last test left.
        QCursor::setPos(window.geometry().bottomRight() + QPoint(200, 200));
        // Works the hint out at once, so the tests need not wait for the event loop. The pointer
        // is outside the window here, which clears the hint.
        Application::instance()->updateHint();
    }
    // Moves the real pointer to the widget's centre, so the widget must be visible and not covered
    // there. For an unknown name the ASSERT leaves only this helper, and the test goes on with its
    // next line.
    void pointAt(const char *name)
    {
        QWidget *w = window.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_TRUE(w) << name;
        QCursor::setPos(w->mapToGlobal(w->rect().center()));
        Application::instance()->updateHint();
    }
    QString statusText() { return window.findChild<QLabel *>(QStringLiteral("stbMainPanel"))->text(); }
};

TEST_F(HintRouting, ShowsTheHintOfTheControlOrItsNearestAncestor)
{
    pointAt("splSelector");
    EXPECT_EQ(Application::instance()->hint(), QStringLiteral("Drag to resize height of sample window."));
    EXPECT_EQ(statusText(), QStringLiteral("Drag to resize height of sample window."));
    pointAt("memSample");
    EXPECT_EQ(statusText(), QStringLiteral("For Help, press F1")) << "the sample has no hint; the window has";
    pointAt("tbbBold");
    EXPECT_EQ(statusText(), QStringLiteral("Bold text."));
}

TEST_F(HintRouting, CallsTheHandlerOnlyWhenTheHintChanges)
{
    // Made after SetUp() has run, so changes of the hint during the preparation are not counted.
    QSignalSpy changes(Application::instance(), &Application::hintChanged);
    pointAt("splSelector");
    pointAt("tbbBold");
    pointAt("tbbBold");
    pointAt("memSample");
    pointAt("ltbFonts"); // no hint either: the window's hint stays
    // The splitter is the first change and the bold button the second; pointing at the button
    // again adds none. The sample brings the window's hint, the third, and the list has that same
    // hint.
    EXPECT_EQ(changes.count(), 3);
}

// The program works the hint out when its event loop waits, after the pointer has moved.
TEST_F(HintRouting, FollowsThePointerWhenTheEventLoopWaits)
{
    // updateHint() is not called here: the nested loop runs for 100 ms and must do the work when
    // it falls idle. With two controls in turn, a hint left from the first cannot pass for the
    // second.
    for (const char *name : {"splSelector", "tbbBold"}) {
        QWidget *w = window.findChild<QWidget *>(QString::fromLatin1(name));
        QCursor::setPos(w->mapToGlobal(w->rect().center()));
        QEventLoop wait;
        QTimer::singleShot(100, &wait, &QEventLoop::quit);
        wait.exec();
        EXPECT_EQ(Application::instance()->hint(), w->statusTip()) << name;
    }
}

TEST_F(HintRouting, ShowsTheStatusBarTextInTheNormalStyle)
{
    auto *panel = window.findChild<QLabel *>(QStringLiteral("stbMainPanel"));
    // The font is made bold beforehand, so the check below passes only if showing a hint really
    // resets the style.
    QFont bold = panel->font();
    bold.setBold(true);
    panel->setFont(bold);
    pointAt("splSelector");
    EXPECT_FALSE(panel->font().bold());
}

TEST_F(HintRouting, NoControlMeansNoHint)
{
    // Sets a hint first; SetUp() leaves none, so without this line the test would pass even if
    // nothing were cleared.
    pointAt("splSelector");
    QCursor::setPos(window.geometry().bottomRight() + QPoint(200, 200));
    Application::instance()->updateHint();
    EXPECT_TRUE(Application::instance()->hint().isEmpty());
}

TEST_F(HintRouting, ShowsTheHintOfTheHighlightedMenuItem)
{
    auto *menu = window.findChild<QMenu *>(QStringLiteral("pomList"));
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
    menu->popup(window.mapToGlobal(QPoint(40, 60)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // Highlights the item without moving the pointer, so the hint must come from the menu's active
    // action. The change to another item below shows that it follows the highlight.
    menu->setActiveAction(menu->actions().at(1));
    Application::instance()->updateHint();
    EXPECT_EQ(statusText(), QStringLiteral("Print standard Windows 95 fontsample."));
    menu->setActiveAction(menu->actions().at(0));
    Application::instance()->updateHint();
    EXPECT_EQ(statusText(), QStringLiteral("Open standard Windows 95 fontsample."));
    menu->close();
}

} // namespace
