// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/RollerButton.h"
#include "components/WinRoll.h"
#include "core/frame/SystemMetrics.h"
#include "tests/support/ShownWindow.h"
#include "widgets/FramedWindow.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace SystemMetrics;

// A framed window 300 x 400 with an enabled roller, as a form carries the component.
class Roller : public testing::Test
{
protected:
    // The masks expected below take their width of 300 from this geometry. The roller is enabled
    // before the window is first shown.
    void SetUp() override
    {
        window.setMinimumSize(242, 120);
        window.setGeometry(40, 40, 300, 400);
        roller->WriteEnabled(true);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    RollerButton *button() { return window.findChild<RollerButton *>(); }
    QPoint inButton() { return roller->buttonRect().center(); }
    // The events go to the window and not to the button widget, so points are in window
    // coordinates, as buttonRect() gives them.
    void click(QPoint at) { QTest::mouseClick(&window, Qt::LeftButton, {}, at); }
    // What a user's double click brings: a click, then the second press as a double click and its
    // release.
    void doubleClick(QPoint at)
    {
        click(at);
        QTest::mouseDClick(&window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
    }
    QImage buttonImage() { return button()->grab().toImage(); }
    static bool isBlack(const QImage &image, int x, int y) { return image.pixelColor(x, y) == Qt::black; }

    // The order of these three members matters: the roller is constructed with the window, and the
    // spy with the roller.
    FramedWindow window;
    TWinRoller *roller = new TWinRoller(&window);
    QSignalSpy rolls{roller, &TWinRoller::OnRoller};
};

// The height that stays visible when the remaining height is 0; WriteRemainHeight() adds its value
// to this.
const int kRolledHeight = SM_CYCAPTION + SM_CYFRAME + 3;

TEST_F(Roller, AClickRollsTheWindowUpToItsCaptionAndASecondDown)
{
    click(inButton());
    EXPECT_TRUE(roller->Roller());
    // Rolling up is done with a mask that leaves the top strip visible, which is why the size can
    // stay 300 x 400.
    EXPECT_EQ(window.mask(), QRegion(0, 0, 300, kRolledHeight));
    EXPECT_EQ(window.size(), QSize(300, 400)) << "the window keeps its size";
    // An ASSERT, because the next line indexes the entry. Argument 1 of the signal is the mode.
    ASSERT_EQ(rolls.size(), 1);
    EXPECT_EQ(rolls[0][1].value<TRollerMode>(), rmRollUp);

    click(inButton());
    EXPECT_FALSE(roller->Roller());
    // An empty region means that no mask is set, so the whole window shows again.
    EXPECT_TRUE(window.mask().isEmpty());
    ASSERT_EQ(rolls.size(), 2);
    EXPECT_EQ(rolls[1][1].value<TRollerMode>(), rmRollDown);
}

TEST_F(Roller, AReleaseAwayFromTheButtonIsNoClick)
{
    QTest::mousePress(&window, Qt::LeftButton, {}, inButton());
    EXPECT_EQ(QWidget::mouseGrabber(), &window) << "the press is followed with the mouse grabbed";
    // The two looks are compared with each other rather than with fixed pixels. That works because
    // the window does not roll in this test, so the arrows stay the same.
    const QImage pushed = buttonImage();
    QTest::mouseMove(&window, QPoint(100, 200));
    const QImage raised = buttonImage();
    EXPECT_NE(pushed, raised) << "away from the button it shows raised";
    QTest::mouseMove(&window, inButton());
    EXPECT_EQ(buttonImage(), pushed) << "back over it, pushed";
    QTest::mouseMove(&window, QPoint(100, 200));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_FALSE(roller->Roller());
    EXPECT_TRUE(rolls.isEmpty());
    EXPECT_EQ(buttonImage(), raised);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(Roller, ADoubleClickOnTheButtonNeverMaximises)
{
    doubleClick(inButton());
    EXPECT_FALSE(window.isMaximized());
    // One roll up and one down, so the window is unrolled again when the caption is double-clicked
    // next.
    EXPECT_EQ(rolls.size(), 2) << "each release over the button is a click";
    // A point on the caption, well to the left of the button.
    doubleClick(QPoint(100, 12));
    EXPECT_TRUE(window.isMaximized()) << "elsewhere on the caption a double click maximises";
}

TEST_F(Roller, ADisabledRollerDoesNotRollAndShowsEngravedArrows)
{
    const QImage enabled = buttonImage();
    roller->WriteEnabled(false);
    click(inButton());
    // Neither the click nor the direct call may roll the window while the roller is disabled.
    roller->WriteRoller(true);
    EXPECT_FALSE(roller->Roller());
    EXPECT_TRUE(window.mask().isEmpty());
    const QImage engraved = buttonImage();
    EXPECT_NE(engraved, enabled);
    int white = 0;
    // Covers x 2 to 13 and y 2 to 11 of the 16 x 14 button, 120 pixels, which leaves out a border
    // two pixels wide on each side.
    for (int y = 2; y < 12; ++y) {
        for (int x = 2; x < 14; ++x) {
            EXPECT_FALSE(isBlack(engraved, x, y)) << x << "," << y;
            white += engraved.pixelColor(x, y) == Qt::white ? 1 : 0;
        }
    }
    EXPECT_GT(white, 8) << "a white copy of the arrows one pixel down and right";
}

TEST_F(Roller, TheArrowThatPointsTheWayOfTheClickIsFilled)
{
    // The button is 16 x 14: the upper arrow's apex stands at (7, 2), the lower one's at (7, 10).
    QImage image = buttonImage();
    ASSERT_EQ(image.size(), QSize(16, 14));
    // The point lies two pixels below the upper apex, inside the arrow, so it is black when the
    // arrow is filled. For the lower arrow the matching point is (7, 8), two pixels above its
    // apex.
    EXPECT_TRUE(isBlack(image, 7, 4)) << "rolled down: the upper arrow is filled";
    // The apex belongs to the outline and is black whether the arrow is filled or hollow, which
    // shows that the arrow is drawn at all.
    EXPECT_TRUE(isBlack(image, 7, 10));
    EXPECT_FALSE(isBlack(image, 7, 8)) << "and the lower one hollow";
    roller->WriteRoller(true);
    image = buttonImage();
    EXPECT_TRUE(isBlack(image, 7, 2));
    EXPECT_FALSE(isBlack(image, 7, 4)) << "rolled up: the upper arrow is hollow";
    EXPECT_TRUE(isBlack(image, 7, 8)) << "and the lower one filled";
}

TEST_F(Roller, AHiddenButtonLeavesItsPlaceToTheCaption)
{
    roller->WriteVisible(false);
    EXPECT_FALSE(button()->isVisible());
    // Sent without a click before it, so a roll counted here could come from nothing but the
    // double click.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, inButton());
    EXPECT_TRUE(window.isMaximized()) << "a double click there is the caption's";
    EXPECT_TRUE(rolls.isEmpty());
    roller->WriteVisible(true);
    EXPECT_TRUE(button()->isVisible());
}

TEST_F(Roller, TheRemainingHeightCountsAtOnceOnlyWhileRolledUp)
{
    // Rolled down, the window just keeps the value and sets no mask; the roll up that follows uses
    // it.
    roller->WriteRemainHeight(10);
    EXPECT_TRUE(window.mask().isEmpty());
    roller->WriteRoller(true);
    EXPECT_EQ(window.mask(), QRegion(0, 0, 300, kRolledHeight + 10));
    roller->WriteRemainHeight(40);
    EXPECT_EQ(window.mask(), QRegion(0, 0, 300, kRolledHeight + 40));
}

TEST_F(Roller, ARolledUpWindowStaysRolledUpAsItsSizeChanges)
{
    roller->WriteRoller(true);
    window.resize(500, 400);
    EXPECT_EQ(window.mask(), QRegion(0, 0, 500, kRolledHeight));
    // QRect::right() is the last column inside the rectangle, here 443, so the 16-pixel button
    // starts at 428.
    EXPECT_EQ(roller->buttonRect().right(), 500 - 57) << "the button follows the right edge";
    window.showMaximized();
    QTest::qWait(50);
    EXPECT_TRUE(roller->Roller());
    // The maximised width depends on the screen, so it is read from the window.
    EXPECT_EQ(window.mask(), QRegion(0, 0, window.width(), kRolledHeight));
}

TEST_F(Roller, ANewNativeWindowKeepsTheRollerAndTheMask)
{
    roller->WriteRoller(true);
    window.hide();
    // A mask belongs to the native window, so the new one has to be given it again. The window has
    // been shown before, so its handle exists here.
    window.windowHandle()->destroy(); // the native window goes; show() makes a new one
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.mask(), QRegion(0, 0, 300, kRolledHeight));
    click(inButton());
    EXPECT_FALSE(roller->Roller()) << "the button still works";
}

TEST_F(Roller, ScreenReadersAnnounceAndPressTheButton)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button());
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    // The name tells what the next press will do, not the present state, so it changes with each
    // roll.
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Roll up"));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The action returns before the roll is done, so the state is polled instead of checked at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return roller->Roller(); })) << "pressed as a click animates it";
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Roll down"));
}

TEST_F(Roller, DestroyingTheRollerLeavesTheWindowRolledUp)
{
    roller->WriteRoller(true);
    // From here on the pointer dangles, so inButton() must not be called; the rest of the test
    // goes through the window.
    delete roller;
    EXPECT_EQ(window.mask(), QRegion(0, 0, 300, kRolledHeight));
    EXPECT_FALSE(button());
    // The button's right column was 300 - 57 = 243 and its width 16, so 228 is its first column.
    click(QPoint(228, 12)); // where the button was: the caption's now
    EXPECT_EQ(window.mask(), QRegion(0, 0, 300, kRolledHeight));
}

TEST(RollerOwner, MustBeAFramedWindow)
{
    QWidget plain;
    // The casts give both owners one type, as the braced list needs: a widget of another class,
    // and no owner at all.
    for (QObject *owner : {static_cast<QObject *>(&plain), static_cast<QObject *>(nullptr)}) {
        try {
            TWinRoller roller(owner);
            // Reached when the constructor does not throw, which must fail the test.
            ADD_FAILURE() << "no error";
        } catch (const EOwnerError &error) {
            EXPECT_STREQ(error.what(), "Class of the owner is not a TForm!");
        }
    }
    EXPECT_TRUE(plain.children().isEmpty()) << "nothing was added to the owner";
}

// The main window's roller, from the window's own construction.
class MainWindowRoller : public ShownWindow
{
protected:
    TWinRoller *roller() { return window.findChild<TWinRoller *>(QStringLiteral("WinRoller")); }
};

TEST_F(MainWindowRoller, StandsLeftOfTheMinimiseButton)
{
    ASSERT_TRUE(roller());
    EXPECT_TRUE(roller()->Enabled());
    EXPECT_EQ(roller()->RemainHeight(), 0);
    const int width = window.width();
    const QRect button = roller()->buttonRect();
    // The 1 turns the last column inside the button into the edge after it. A button 16 wide means
    // an SM_CXSIZE of 18, so the three places to its right take 54 pixels, less 2, plus the frame.
    EXPECT_EQ(width - (button.right() + 1), SM_CXFRAME + 3 * SM_CXSIZE - 2);
    EXPECT_EQ(button.width(), SM_CXSIZE - 2);
    EXPECT_EQ(button.top(), SM_CYFRAME + 2);
    // With the top 2 pixels below the frame and the bottom 2 above the end of SM_CYSIZE, the
    // button is SM_CYSIZE - 4 high: 14 for 18.
    EXPECT_EQ(button.bottom() + 1, SM_CYFRAME + SM_CYSIZE - 2);
}

TEST(MainWindowRollerStored, AStoredTrueBringsTheWindowUpRolled)
{
    TempStore file;
    // Written before the store is opened and the window built, so that the value is there when
    // they read it.
    file.write("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama]\n"
               "\"WinRoller_Roller\"=\"True\"\n\n");
    RegistryStore store(file.path());
    // Declared before the parts that are built from them, so they outlive the window.
    const FontconfigFaceSource faces;
    const FreeTypeFontFiles fontFiles;
    const FakeWindowSystem windows;
    const FakeLauncher launcher;
    MainWindowParts parts(store, faces, fontFiles, windows, launcher);
    TfrmMain &window = parts.window;
    // Taken before restore(), to show that coming up rolled sets a mask and leaves the size alone.
    const QSize size = window.size();
    Application::instance()->restore();
    EXPECT_TRUE(window.findChild<TWinRoller *>(QStringLiteral("WinRoller"))->Roller());
    EXPECT_EQ(window.mask(), QRegion(0, 0, size.width(), kRolledHeight));
    EXPECT_EQ(window.size(), size);
}

} // namespace
