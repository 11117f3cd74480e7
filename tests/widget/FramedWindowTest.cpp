// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/FramedWindow.h"

#include "widgets/FrameHook.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Records the frame events it sees and can take over mouse presses.
class RecordingHook : public FrameHook
{
public:
    // The type is noted before the decision, so a swallowed event is still found in the list.
    // Returning true keeps the event from the window and from frameEventAfter(). Double clicks are
    // swallowed with presses because Qt reports the second press of a pair as an event of its own
    // type.
    bool frameEventBefore(FramedWindow *, QEvent *event) override
    {
        before.append(event->type());
        return swallowPresses &&
               (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick);
    }
    void frameEventAfter(FramedWindow *, QEvent *event) override { after.append(event->type()); }

    bool swallowPresses = false;
    QList<QEvent::Type> before;
    QList<QEvent::Type> after;
};

class Framed : public testing::Test
{
protected:
    void SetUp() override
    {
        window.setWindowTitle(QStringLiteral("Framed"));
        // The minimum is set before the geometry, and the 300 by 400 of the next line lies above
        // it, so the tests start from exactly that size.
        window.setMinimumSize(242, 325);
        window.setGeometry(40, 40, 300, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Finds a button by its accessible name, which changes with the window's state: once maximised
    // there is a "Restore" and the lookup must be made again. Gives null when no button has the
    // name.
    QAbstractButton *button(const QString &name)
    {
        for (auto *b : window.findChildren<QAbstractButton *>()) {
            if (b->accessibleName() == name)
                return b;
        }
        return nullptr;
    }
    FramedWindow window;
};

TEST_F(Framed, KeepsItsClientAreaInsideTheFrame)
{
    // The frame takes 4 pixels at the left, right and bottom and 23 at the top: 300 - 8 = 292 and
    // 400 - 27 = 373. The larger size below loses the same amounts.
    EXPECT_EQ(window.clientRect(), QRect(4, 23, 292, 373));
    EXPECT_EQ(window.clientArea()->geometry(), window.clientRect());
    window.resize(500, 600);
    EXPECT_EQ(window.clientArea()->geometry(), QRect(4, 23, 492, 573));
}

TEST_F(Framed, NeverGetsSmallerThanItsMinimumSize)
{
    window.resize(100, 100);
    EXPECT_EQ(window.size(), QSize(242, 325));
    // Width and height are held to the minimum separately: 50 is raised to 242, while 1000 is
    // above 325 and stays. The position is kept.
    window.setGeometry(10, 10, 50, 1000);
    EXPECT_EQ(window.geometry(), QRect(10, 10, 242, 1000));
}

TEST_F(Framed, CaptionButtonsMinimiseMaximiseAndClose)
{
    QAbstractButton *maximize = button(QStringLiteral("Maximize"));
    ASSERT_TRUE(maximize);
    QTest::mouseClick(maximize, Qt::LeftButton);
    EXPECT_TRUE(window.isMaximized());
    ASSERT_TRUE(button(QStringLiteral("Restore"))) << "the maximise button becomes the restore button";
    QTest::mouseClick(button(QStringLiteral("Restore")), Qt::LeftButton);
    EXPECT_FALSE(window.isMaximized());
    QTest::mouseClick(button(QStringLiteral("Minimize")), Qt::LeftButton);
    EXPECT_TRUE(window.isMinimized());
    window.showNormal();
    QTest::mouseClick(button(QStringLiteral("Close")), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Framed, DoubleClickOnTheCaptionTogglesMaximised)
{
    // The point lies in the caption, as y is 12 and the client area begins at 23.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(100, 12));
    EXPECT_TRUE(window.isMaximized());
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(100, 12));
    EXPECT_FALSE(window.isMaximized());
}

TEST_F(Framed, HooksSeeFrameEventsBeforeAndAfterTheWindow)
{
    RecordingHook hook;
    window.installFrameHook(&hook);
    // repaint() paints at once, while update() would wait for the event loop, so the paint event
    // is already recorded on the next line.
    window.repaint();
    EXPECT_TRUE(hook.before.contains(QEvent::Paint));
    EXPECT_TRUE(hook.after.contains(QEvent::Paint));

    hook.swallowPresses = true;
    QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(100, 12));
    EXPECT_FALSE(window.isMaximized()) << "a hook that handles the event replaces the window's handling";
    EXPECT_FALSE(hook.after.contains(QEvent::MouseButtonDblClick));

    const QEvent::Type posted = QEvent::Type(QEvent::User + 1);
    QCoreApplication::postEvent(&window, new QEvent(posted));
    // Delivers the waiting events of this type to the window now, without running an event loop.
    // The queue owns the posted event and deletes it.
    QCoreApplication::sendPostedEvents(&window, posted);
    EXPECT_TRUE(hook.before.contains(posted)) << "events posted to the window reach the hooks";

    // The hook is local to this test, while the window belongs to the fixture and lives longer, so
    // the hook is taken off before it goes out of scope.
    window.removeFrameHook(&hook);
    // Emptied after the removal, so anything found below can only come from the new repaint.
    hook.before.clear();
    window.repaint();
    EXPECT_TRUE(hook.before.isEmpty());
}

TEST_F(Framed, ScreenReadersFindTheCaptionButtons)
{
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&window);
    ASSERT_TRUE(frame);
    QStringList names;
    // Walks the children that the accessibility interface reports, not the widget tree, so buttons
    // that exist but are not exposed to a screen reader would fail here.
    for (int i = 0; i < frame->childCount(); ++i) {
        QAccessibleInterface *child = frame->child(i);
        if (child->role() == QAccessible::Button)
            names.append(child->text(QAccessible::Name));
    }
    EXPECT_TRUE(names.contains(QStringLiteral("Minimize")));
    EXPECT_TRUE(names.contains(QStringLiteral("Maximize")));
    EXPECT_TRUE(names.contains(QStringLiteral("Close")));
}

} // namespace
