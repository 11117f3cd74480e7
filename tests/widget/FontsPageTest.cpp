// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tprfrm.h"
#include "core/text/VisibleText.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/RegistryStore.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ShownWindow.h"
#include "widgets/Application.h"
#include "widgets/ColorButton.h"
#include "widgets/ColorPalette.h"
#include "widgets/MenuList.h"
#include "widgets/OwnerDrawListBox.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Works the main window's Fonts page through its widgets and checks what the user then sees: rows
// and their heights, the sample pane, tooltips, menus and QuickView. Many options take effect only
// when the Fonts page is entered, so tests change a control and then leave and re-enter the page
// before they look. Row heights are expected from QFontMetrics at the size in pixels, and colours
// are read from a picture of the list's viewport. The tests on MainWindowFixture start the window
// themselves, to control the catalogue or the background measuring.
class FontsPage : public ShownWindow
{
protected:
    QAction *item(const char *name) { return window.findChild<QAction *>(QString::fromLatin1(name)); }
    OwnerDrawListBox *list() { return control<OwnerDrawListBox>("ltbFonts"); }
    QPlainTextEdit *sample() { return control<QPlainTextEdit>("memSample"); }
    QTabWidget *pages() { return control<QTabWidget>("pgcSelector"); }
    // Entering the page that is already current does nothing, so a test that wants the page's
    // entry work must leave it first.
    void enter(const char *page) { pages()->setCurrentWidget(control(page)); }
    // Leaves the Fonts page for the Options page and comes back, as the user turns the pages.
    void reenterFontsPage()
    {
        enter("tbsOptions");
        enter("tbsSelector");
    }
    // Ends on the Fonts page with the standard list style, in which the sample pane and the
    // splitter show.
    void useStandardFont()
    {
        control<QRadioButton>("robStandard")->setChecked(true);
        reenterFontsPage();
    }
    // A point is 1/72 inch: at 96 dots per inch, 14 points are 18.67 and so 19 pixels, and 24
    // points are 32.
    int pixels(int points) { return qRound(points * window.screen()->logicalDotsPerInch() / 72.0); }
    QModelIndex index(int row) { return list()->model()->index(row, 0); }
    // In viewport coordinates, like the picture from grabList(), so a row's rectangle picks its
    // pixels there. A row scrolled out of sight lies outside the picture.
    QRect rowRect(int row) { return list()->visualRect(index(row)); }
    QString face(int row) { return index(row).data().toString(); }
    QImage grabList()
    {
        // Finishes pending layout and style changes, so that the picture shows the state the test
        // has just set.
        QCoreApplication::processEvents();
        return list()->viewport()->grab().toImage();
    }
};

TEST_F(FontsPage, TheModeChangesOnlyWhenTheFontsPageIsEntered)
{
    EXPECT_EQ(list()->listStyle(), OwnerDrawListBox::Style::OwnerDrawVariable) << "the font itself, by default";
    EXPECT_FALSE(control("pnlSample")->isVisible());
    EXPECT_FALSE(control("splSelector")->isVisible());
    control<QRadioButton>("robStandard")->setChecked(true);
    EXPECT_EQ(list()->listStyle(), OwnerDrawListBox::Style::OwnerDrawVariable) << "choosing alone changes nothing";
    enter("tbsOptions");
    // Leaving the Fonts page applies nothing either; only the next entry does.
    EXPECT_EQ(list()->listStyle(), OwnerDrawListBox::Style::OwnerDrawVariable);
    enter("tbsSelector");
    EXPECT_EQ(list()->listStyle(), OwnerDrawListBox::Style::Standard);
    EXPECT_TRUE(control("pnlSample")->isVisible());
    EXPECT_TRUE(control("splSelector")->isVisible());
    control<QRadioButton>("robCustom")->setChecked(true);
    reenterFontsPage();
    EXPECT_EQ(list()->listStyle(), OwnerDrawListBox::Style::OwnerDrawVariable);
    EXPECT_FALSE(control("pnlSample")->isVisible());
}

TEST_F(FontsPage, RowsAreMeasuredInTheirOwnFaceAtTheSelectorSize)
{
    const int size = pixels(14);
    QCoreApplication::processEvents();
    for (int row = 0; row < list()->count(); ++row) {
        const QString face = this->face(row);
        QFont font(face);
        font.setPixelSize(size);
        // The 4 pixels are the margins around the name, whatever the face or size.
        EXPECT_EQ(rowRect(row).height(), QFontMetrics(font).height() + 4) << qPrintable(face);
    }
    const int bitmap = int(fontList().indexOf(QStringLiteral("Tpr Bitmap")));
    const int sans = int(fontList().indexOf(QStringLiteral("Tpr Sans")));
    // Guards the loop above, which would also pass if all the faces fell back to one font.
    EXPECT_NE(rowRect(bitmap).height(), rowRect(sans).height()) << "rows of different faces differ";
}

TEST_F(FontsPage, ANewSelectorSizeIsMeasuredOnTheNextPageEntry)
{
    QCoreApplication::processEvents();
    const int before = rowRect(0).height();
    enter("tbsOptions");
    control<QComboBox>("cmbSelectorSize")->setEditText(QStringLiteral("36"));
    enter("tbsSelector");
    QCoreApplication::processEvents();
    // At 96 dots per inch the size goes from 19 to 48 pixels, 29 more, so a rise of over 20 shows
    // the new size and not a rounding difference.
    EXPECT_GT(rowRect(0).height(), before + 20) << "rows fit names of the new size at once";
    control<QComboBox>("cmbSelectorSize")->setEditText(QStringLiteral("abc"));
    enter("tbsOptions");
    // Read while the Options page shows: the field is already repaired by then, not only when the
    // Fonts page is entered again.
    EXPECT_EQ(control<QComboBox>("cmbSelectorSize")->currentText(), QStringLiteral("14"));
    enter("tbsSelector");
    QCoreApplication::processEvents();
    EXPECT_EQ(rowRect(0).height(), before);
}

TEST_F(FontsPage, SizesOfZeroAndBelowStillDrawTheList)
{
    // Zero, a negative size, the lowest 32-bit integer and a size far beyond any screen: none may
    // leave the list without a picture.
    for (const char *size : {"0", "-8", "-2147483648", "99999999"}) {
        enter("tbsOptions");
        control<QComboBox>("cmbSelectorSize")->setEditText(QString::fromLatin1(size));
        enter("tbsSelector");
        const QImage image = grabList();
        EXPECT_FALSE(image.isNull()) << size;
        // More than the margins' 4 pixels, so there is still height for a name.
        EXPECT_GT(rowRect(0).height(), 4) << size;
    }
}

TEST_F(FontsPage, PaintsTheSelectedRowInHighlightColoursWithAButtonFaceLine)
{
    list()->setCurrentRow(1);
    const QImage image = grabList();
    const QRect selected = rowRect(1);
    const QRect other = rowRect(2);
    const int right = selected.right() - 2; // beyond the end of the name
    EXPECT_EQ(image.pixelColor(right, selected.center().y()), window.palette().highlight().color());
    EXPECT_EQ(image.pixelColor(right, other.center().y()), list()->palette().base().color());
    // The last pixel row of each list row is its separator, which keeps its colour in the selected
    // row too.
    EXPECT_EQ(image.pixelColor(right, selected.bottom()), window.palette().button().color());
    EXPECT_EQ(image.pixelColor(selected.left() + 1, other.bottom()), window.palette().button().color());
    // The name starts two pixels in: the first two columns and rows hold no text.
    for (int x = selected.left(); x < selected.left() + 2; ++x)
        EXPECT_EQ(image.pixelColor(x, selected.center().y()), window.palette().highlight().color());
}

TEST_F(FontsPage, HoveringShowsTheNameInBoldAndNothingBelowTheLastRow)
{
    window.resize(window.width(), 700); // room below the last row
    QCoreApplication::processEvents();
    auto *panel = control<QLabel>("stbMainPanel");
    QTest::mouseMove(list()->viewport(), rowRect(2).center());
    EXPECT_EQ(panel->text(), face(2));
    EXPECT_TRUE(panel->font().bold());
    const QPoint below(10, rowRect(list()->count() - 1).bottom() + 5);
    // Without free space below the last row the next move would hit a row or miss the viewport,
    // and the test would prove nothing.
    ASSERT_LT(below.y(), list()->viewport()->height()) << "the list has room below its last row";
    QTest::mouseMove(list()->viewport(), below);
    EXPECT_TRUE(panel->text().isEmpty());
    EXPECT_TRUE(panel->font().bold());
    // Built by hand because its place is outside the viewport. Qt sends such moves to the widget
    // in which a button was pressed, as long as the button is held.
    QMouseEvent outside(QEvent::MouseMove, QPointF(-20, 10), list()->viewport()->mapToGlobal(QPointF(-20, 10)),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // Gives the panel a name to lose; it is empty from the move before, so the last check would
    // pass without this.
    QTest::mouseMove(list()->viewport(), rowRect(1).center());
    QCoreApplication::sendEvent(list()->viewport(), &outside);
    EXPECT_TRUE(panel->text().isEmpty()) << "a move outside the list while a button is held";
}

TEST_F(FontsPage, ANameCutAtTheListsEdgeShowsWholeInATooltip)
{
    const QString cut = QStringLiteral("Typorama Fixture Family With A Really Long Name");
    // Returns the tooltip shown over the family's row, or an empty string for none. It sends the
    // help event itself instead of waiting for the pointer to rest.
    const auto tooltipOver = [&](const QString &family) {
        const QModelIndex row = index(int(fontList().indexOf(family)));
        // The row must be in the viewport, or its centre would be no place in the list.
        list()->scrollTo(row);
        QCoreApplication::processEvents();
        const QPoint at = list()->visualRect(row).center();
        QHelpEvent help(QEvent::ToolTip, at, list()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(list()->viewport(), &help);
        const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        // A tooltip still fading out would be read as the answer for the next family.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })); // it fades out
        return shown;
    };
    for (const bool standard : {false, true}) {
        if (standard)
            useStandardFont();
        EXPECT_EQ(tooltipOver(cut), cut) << "standard style: " << standard;
        EXPECT_EQ(tooltipOver(QStringLiteral("Tpr Sans")), QString()) << "a name that fits; standard: " << standard;
    }
    window.resize(1000, window.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(tooltipOver(cut), QString()) << "the name fits a wider window";
}

// The rows drawn in their faces show the sample's text: the Options page's "the sample text".
class SampleRows : public FontsPage
{
protected:
    // Sets the text before the page is entered again, since the choice of what the rows show is
    // applied there.
    void showSample(const QString &text)
    {
        sample()->setPlainText(text);
        control<QRadioButton>("robListSample")->setChecked(true);
        reenterFontsPage();
        select(QStringLiteral("Tpr Variable")); // the rows looked at stand on the list's base colour
    }
    void select(const QString &family) { list()->setCurrentIndex(index(int(fontList().indexOf(family)))); }
    // The font the rows are drawn in at the default selector size of 14 points; tests that change
    // the size cannot compare with it.
    QFont faceAt(const QString &family)
    {
        QFont font(family);
        font.setPixelSize(pixels(14));
        return font;
    }
    // The columns of family's row that hold ink: from the first to the end of the first run of
    // them, and whether more follow at the row's end, where the name stands.
    struct Ink {
        // Both stay -1 when the row holds no ink at all.
        int first = -1;
        int last = -1;
        bool atEnd = false;
    };
    // Scans the row's columns from left to right and splits the ink at the first wide gap: what
    // stands before it is the text, what stands after it may be the name.
    Ink ink(const QString &family)
    {
        list()->scrollTo(index(int(fontList().indexOf(family))));
        const QImage image = grabList();
        const QRect row = rowRect(int(fontList().indexOf(family))).adjusted(0, 0, 0, -1); // not its separator
        // The row's first pixel is background, because text starts two pixels in. It is also why
        // the row looked at must not be the selected one, whose background differs.
        const QRgb base = image.pixel(row.left(), row.top());
        const auto inked = [&](int x) {
            for (int y = row.top(); y <= row.bottom(); ++y) {
                if (image.pixel(x, y) != base)
                    return true;
            }
            return false;
        };
        Ink found;
        int gap = 0;
        bool firstRunEnded = false;
        for (int x = 0; x < image.width(); ++x) {
            if (!inked(x)) {
                ++gap;
                continue;
            }
            // Eight empty columns end the first run; narrower gaps lie between letters or words.
            // With ink in columns 2 to 9, 12 to 19 and from 32 on, the gap of 2 joins the first
            // two pieces, and the gap of 12 ends the run with last at 19.
            firstRunEnded = firstRunEnded || (found.first >= 0 && gap >= 8);
            if (found.first < 0)
                found.first = x;
            // Ink after the first run counts as the name only in the last third of the row: in a
            // picture 300 pixels wide, beyond column 200.
            if (!firstRunEnded)
                found.last = x;
            else
                found.atEnd = found.atEnd || x > image.width() * 2 / 3;
            gap = 0;
        }
        return found;
    }
};

TEST_F(SampleRows, ShowTheSampleTextInEachFaceWithTheNameWhereThereIsRoom)
{
    showSample(QStringLiteral("1234"));
    for (const char *family : {"Tpr Sans", "Default", "Tpr Legacy Heavy"}) {
        const QString face = QString::fromLatin1(family);
        const QFontMetrics metrics(faceAt(face));
        EXPECT_EQ(rowRect(int(fontList().indexOf(face))).height(), metrics.height() + 4) << family;
        const Ink drawn = ink(face);
        // The bearing is the space the face leaves before the ink of the "1", so the sum is the
        // first inked column and not the place where the pen starts.
        EXPECT_EQ(drawn.first, 2 + metrics.leftBearing(u'1')) << family << ": the text starts where a name does";
        // Two pixels of tolerance, as smoothed edges can add or drop a column on either side.
        EXPECT_NEAR(drawn.last - drawn.first + 1, metrics.boundingRect(QStringLiteral("1234")).width(), 2)
            << family << ": the digits as wide as the face draws them";
        EXPECT_TRUE(drawn.atEnd) << family << ": its name after them";
    }
}

TEST_F(SampleRows, TheRowsFollowTheText)
{
    const QString greek = QStringLiteral("Tpr Greek Only");
    showSample(QStringLiteral("αβγ"));
    // Kept to compare with below, when the row shows letters that this face lacks.
    const int own = rowRect(int(fontList().indexOf(greek))).height();
    EXPECT_EQ(own, QFontMetrics(faceAt(greek)).height() + 4) << "the face has the letters";
    EXPECT_TRUE(ink(QStringLiteral("Tpr Sans")).atEnd);

    // Forty wide letters fill the row, so the name has no place after them and moves to the
    // tooltip.
    sample()->setPlainText(QString(40, u'W')); // the text follows at once, without leaving the page
    QCoreApplication::processEvents();
    EXPECT_FALSE(ink(QStringLiteral("Tpr Sans")).atEnd) << "no room for the name";
    const QModelIndex row = index(int(fontList().indexOf(QStringLiteral("Tpr Sans"))));
    const QPoint at = list()->visualRect(row).center();
    QHelpEvent help(QEvent::ToolTip, at, list()->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list()->viewport(), &help);
    EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), QStringLiteral("Tpr Sans"))
        << "the name in the tooltip";
    QToolTip::hideText();
    // At least as high and not equal: the font that stands in for the missing letters may be
    // taller than the face.
    EXPECT_GE(rowRect(int(fontList().indexOf(greek))).height(), own) << "the stand-in draws the letters the face lacks";

    control<QRadioButton>("robListNames")->setChecked(true);
    reenterFontsPage();
    // With the names back, the first run of ink is the name itself, at the row's start.
    const Ink name = ink(QStringLiteral("Tpr Sans"));
    EXPECT_NEAR(name.last - name.first + 1,
                QFontMetrics(faceAt(QStringLiteral("Tpr Sans"))).boundingRect(QStringLiteral("Tpr Sans")).width(), 2)
        << "the names again";
}

TEST_F(SampleRows, AreAChoiceOnlyWhileTheRowsAreDrawnInTheirFaces)
{
    enter("tbsOptions");
    EXPECT_TRUE(control("grbList")->isEnabled());
    control<QRadioButton>("robStandard")->setChecked(true);
    // The group follows the mode's radio button at once, although the list itself changes only on
    // the next page entry.
    EXPECT_FALSE(control("grbList")->isEnabled());
    EXPECT_EQ(control<QRadioButton>("robListSample")->text(), QStringLiteral("the sample text"));
    EXPECT_EQ(control<QRadioButton>("robListNames")->text(), QStringLiteral("the family names"));
    EXPECT_TRUE(control<QRadioButton>("robListNames")->isChecked()) << "the names, by default";
}

// Shift+F10, pressed as the window gets it, opens the list's menu where the Menu key does, at the
// selected row: X11's platform gives the window a context menu event from the keyboard for the Menu
// key. F10 alone or with another modifier does not.
TEST_F(FontsPage, ShiftF10OpensTheListsMenuAsTheMenuKeyDoes)
{
    list()->setFocus();
    list()->setCurrentRow(2);
    auto *menu = control<QMenu>("pomList");
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    // Sent to the native window and not to the list, so the test covers the whole way from the
    // window to the widget with the focus.
    QCoreApplication::sendEvent(window.windowHandle(), &menuKey);
    ASSERT_TRUE(menu->isVisible());
    const QPoint where = menu->pos();
    // One row's height of tolerance: the menu must open at the selected row, not at an exact pixel
    // of it.
    EXPECT_LE(std::abs(where.y() - list()->viewport()->mapToGlobal(rowRect(2).center()).y()), rowRect(2).height());
    menu->close();

    const struct {
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } presses[] = {{Qt::ShiftModifier, true},
                   {Qt::NoModifier, false},
                   {Qt::ControlModifier, false},
                   {Qt::ShiftModifier | Qt::AltModifier, false}};
    for (const auto &press : presses) {
        // The closed menu may have left the window inactive, and a key reaches the list only in an
        // active window with the focus on the list.
        window.activateWindow(); // back from the menu
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        list()->setFocus();
        QTest::keyClick(window.windowHandle(), Qt::Key_F10, press.modifiers);
        EXPECT_EQ(menu->isVisible(), press.opens) << press.modifiers;
        if (press.opens) {
            EXPECT_EQ(menu->pos(), where) << "where the Menu key opens it";
        }
        menu->close();
    }
}

TEST_F(FontsPage, TheSampleTakesTheFaceOnlyWhenTheUserSelects)
{
    useStandardFont();
    // The program itself selects a row at the start, but the sample keeps its first font, the
    // substitute for Arial, until a key or a click selects.
    EXPECT_EQ(sample()->font().family(), faces.substituteFamily(QStringLiteral("Arial")));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(sample()->font().family(), face(list()->currentRow()));
}

TEST_F(FontsPage, AFaceSelectedWhileTheSampleIsHiddenReachesItWhenItShows)
{
    ASSERT_EQ(list()->listStyle(), OwnerDrawListBox::Style::OwnerDrawVariable);
    // The keys select as a user does; a selection made by the program would not count as a choice
    // for the sample.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    const QString chosen = face(list()->currentRow());
    EXPECT_NE(sample()->font().family(), chosen) << "the hidden sample asks for no face";
    // Showing the pane hands over the face chosen while it was hidden.
    useStandardFont();
    EXPECT_EQ(sample()->font().family(), chosen);
}

TEST_F(FontsPage, PresetsAndCustomText)
{
    useStandardFont();
    EXPECT_EQ(sample()->toPlainText(), QStringLiteral(";,:.*!\"#\u00A4%&/()=+?|ABCXYZabcxyz123"))
        << "Mixed Characters, checked at creation, is applied on entry";
    EXPECT_EQ(sample()->toPlainText().size(), 33);
    item("pitNumbers")->trigger();
    EXPECT_EQ(sample()->toPlainText(), QStringLiteral("1234567890"));
    EXPECT_TRUE(item("pitNumbers")->isChecked());
    EXPECT_FALSE(item("pitCustom")->isChecked());
    sample()->setFocus();
    QTest::keyClick(sample(), Qt::Key_End);
    // Typing makes the text the user's own: the check mark moves from the preset to Custom, which
    // is what keeps the text on the next entry.
    QTest::keyClick(sample(), Qt::Key_X);
    EXPECT_TRUE(item("pitCustom")->isChecked());
    EXPECT_FALSE(item("pitNumbers")->isChecked());
    reenterFontsPage();
    EXPECT_EQ(sample()->toPlainText(), QStringLiteral("1234567890x")) << "custom text stays";
    item("pitNumbers")->trigger();
    EXPECT_EQ(sample()->toPlainText(), QStringLiteral("1234567890"));
    EXPECT_TRUE(item("pitNumbers")->isChecked());
    item("pitAlphaAll")->trigger();
    // The 26 capital and the 26 small letters.
    EXPECT_EQ(sample()->toPlainText().size(), 52);
    sample()->setPlainText(QStringLiteral("mine"));
    // setChecked() does not emit triggered(), so the text is still "mine" here, and only the
    // page's entry puts the preset's text in.
    item("pitAlphaAll")->setChecked(true); // a stored preset checked without a click
    reenterFontsPage();
    EXPECT_EQ(sample()->toPlainText().size(), 52) << "a checked preset is picked again on entry";
    // Custom only reports that the text was edited; it gets its check mark from an edit, not from
    // a click.
    EXPECT_FALSE(item("pitCustom")->isEnabled());
}

TEST_F(FontsPage, StyleButtonsToggleTheSampleStyle)
{
    useStandardFont();
    QTest::mouseClick(control("tbbBold"), Qt::LeftButton);
    EXPECT_TRUE(sample()->font().bold());
    QTest::mouseClick(control("tbbItalic"), Qt::LeftButton);
    EXPECT_TRUE(sample()->font().bold() && sample()->font().italic());
    QTest::mouseClick(control("tbbBold"), Qt::LeftButton);
    // The styles are independent: switching bold off must leave italic on.
    EXPECT_FALSE(sample()->font().bold());
    EXPECT_TRUE(sample()->font().italic());
    QTest::mouseClick(control("tbbUnderline"), Qt::LeftButton);
    EXPECT_TRUE(sample()->font().underline());
}

TEST_F(FontsPage, SampleSizeFallsBackTo24AndRepairsTheField)
{
    useStandardFont();
    EXPECT_EQ(sample()->font().pixelSize(), pixels(24));
    auto *size = control<QComboBox>("cmbSampleSize");
    size->setEditText(QStringLiteral("abc"));
    reenterFontsPage();
    // The field is repaired along with the sample, so that it shows the size in use.
    EXPECT_EQ(size->currentText(), QStringLiteral("24"));
    EXPECT_EQ(sample()->font().pixelSize(), pixels(24));
    size->setEditText(QStringLiteral("48"));
    enter("tbsOptions");
    enter("tbsSelector");
    EXPECT_EQ(sample()->font().pixelSize(), pixels(48));
}

TEST_F(FontsPage, TheColourIsAppliedOnlyOnPageEntry)
{
    useStandardFont();
    enter("tbsOptions");
    auto *colour = control<ColorButton>("colbtnSampletext");
    // The button's colours are numbers with blue, green and red from the highest byte to the
    // lowest, the reverse of the usual #RRGGBB.
    colour->setColor(0x0000FF); // red, with red in the lowest byte
    EXPECT_EQ(sample()->palette().color(QPalette::Text), QColor(Qt::black));
    enter("tbsSelector");
    EXPECT_EQ(sample()->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(FontsPage, TheScrollBarOptionTakesEffectAtOnce)
{
    useStandardFont();
    control<QCheckBox>("ckbSampleHorizScroll")->setChecked(false);
    // No page entry comes between, unlike for the mode, the size and the colour.
    EXPECT_EQ(sample()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    control<QCheckBox>("ckbSampleHorizScroll")->setChecked(true);
    EXPECT_EQ(sample()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(FontsPage, TheSplitterResizesThePaneWithinItsLimits)
{
    useStandardFont();
    QWidget *bar = control("splSelector");
    QWidget *pane = control("pnlSample");
    const int page = control("tbsSelector")->height();
    // Drags the bar by dy pixels; the pane lies below it, so a negative dy makes the pane higher.
    // The places are relative to the bar where it stands at that moment.
    const auto drag = [&](int dy) {
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 1));
        QTest::mouseMove(bar, QPoint(10, 1 + dy));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(10, 1 + dy));
        QCoreApplication::processEvents();
    };
    ASSERT_EQ(pane->height(), 85);
    drag(-40);
    EXPECT_EQ(pane->height(), 125) << "the pane follows the pointer";
    drag(-1000);
    // The drag asks for far more than there is, so the limit decides: on a page 300 pixels high
    // the pane stops at 227.
    EXPECT_EQ(pane->height(), page - 73) << "the list side keeps 70 pixels";
    // Shrinks the pane from page - 73 to exactly 71 pixels, one above the height at which it
    // shuts.
    drag(page - 73 - 71);
    EXPECT_EQ(pane->height(), 71);
    drag(1);
    EXPECT_EQ(pane->height(), 0) << "at 70 pixels the pane snaps shut";
    drag(-70);
    EXPECT_EQ(pane->height(), 0) << "70 pixels up are not enough to open it";
    // From a shut pane the height is the distance dragged, once that is above the 70 pixels that
    // were not enough.
    drag(-90);
    EXPECT_EQ(pane->height(), 90);
    // Places the pane's children now, as the layout would otherwise do so only in the event loop.
    pane->layout()->activate();
    EXPECT_EQ(sample()->height() + control("pnlStyles")->height() + 10, 90) << "the sample fills the pane";
}

TEST_F(FontsPage, TheChangeTextButtonReachesTheRightEdgeAndDropsThePresets)
{
    useStandardFont();
    QWidget *row = control("pnlStyles");
    auto *button = control<QToolButton>("tbbChangeText");
    // QRect::right() is the last column inside, hence the width less one.
    EXPECT_EQ(button->geometry().right(), row->width() - 1);
    window.resize(window.width() + 60, window.height());
    QCoreApplication::processEvents();
    EXPECT_EQ(button->geometry().right(), row->width() - 1);
    EXPECT_EQ(control("tbbBold")->width(), 14);
    QPoint menuAt;
    // The click does not return while the menu is open, so the timer reads the menu's place from
    // within and closes it.
    QTimer::singleShot(0, [&] {
        auto *menu = control<QMenu>("pomText");
        menuAt = menu->pos();
        menu->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // The menu's top left corner lies at the button's lower left one.
    EXPECT_EQ(menuAt, button->mapToGlobal(QPoint(0, button->height())));
}

TEST_F(FontsPage, TheColourButtonOffersTheDesignedPalette)
{
    auto *colour = control<ColorButton>("colbtnSampletext");
    EXPECT_EQ(colour->color(), 0);
    ColorPalette *palette = colour->palettePopup();
    EXPECT_EQ(ColorButton::toQColor(palette->otherColor()), window.palette().button().color());
    EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::white));
    // Slots 0 and 15 are the first and last of the colour dialog's 16 custom colours.
    EXPECT_EQ(QColorDialog::customColor(15), QColor(Qt::white));
    QTest::mouseClick(colour, Qt::LeftButton);
    ASSERT_TRUE(palette->isVisible());
    const QList<QToolButton *> swatches = palette->findChildren<QToolButton *>();
    ASSERT_EQ(swatches.size(), 21);
    QTest::mouseClick(swatches[6], Qt::LeftButton); // column 2, row 2: #7F0000
    EXPECT_FALSE(palette->isVisible());
    // #7F0000 has its 7F in red, which is the lowest byte here.
    EXPECT_EQ(colour->color(), 0x00007F);
}

TEST_F(FontsPage, QuickViewListsTheCatalogueInItsOwnFacesOnEveryOpening)
{
    auto *tray = control<QMenu>("pomTray");
    auto *quickView = control<QMenu>("mitQuickView");
    auto *items = control<MenuList>("lstQuickView");
    const auto item = [&](int row) { return items->visualRect(items->model()->index(row, 0)); };
    // Opened twice, as rows that were added to the old ones instead of replacing them would show
    // only the second time.
    for (int opening = 0; opening < 2; ++opening) {
        emit tray->aboutToShow();
        emit quickView->aboutToShow();
        ASSERT_EQ(items->model()->rowCount(), fontList().size()) << "each family once, opening " << opening;
    }
    for (int i = 0; i < int(fontList().size()); ++i) {
        const QString face = fontList()[i];
        EXPECT_EQ(items->model()->index(i, 0).data(Qt::AccessibleTextRole).toString(), visibleText(face))
            << "what screen readers read";
        QFont font(face);
        font.setPixelSize(pixels(14));
        EXPECT_EQ(item(i).height(), QFontMetrics(font).height() + 4) << qPrintable(face);
    }
    control<QComboBox>("cmbSelectorSize")->setEditText(QStringLiteral("36"));
    // QuickView takes the size from the field at its opening, so no page has to be entered first.
    emit quickView->aboutToShow();
    QFont larger(fontList()[0]);
    larger.setPixelSize(pixels(36));
    EXPECT_EQ(item(0).height(), QFontMetrics(larger).height() + 4) << "a new selector size shows at the next opening";
    emit tray->aboutToShow();
    quickView->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quickView));
    EXPECT_LE(quickView->height(), quickView->screen()->availableGeometry().height()) << "the rows scroll";
    items->setCurrentIndex(items->model()->index(1, 0));
    const QImage image = items->viewport()->grab().toImage();
    // Taken at the row's right edge, beyond the name, where only the background shows.
    EXPECT_EQ(image.pixelColor(item(1).right() - 1, item(1).center().y()), quickView->palette().highlight().color());
    quickView->close();
}

// While the faces are measured in the background, the list does not wait for the faces not done
// yet: their rows get the height of the list's face, and their own heights once all are measured.
TEST_F(MainWindowFixture, TheListShowsFacesBeingMeasuredAndTheirHeightsOnceMeasured)
{
    TfrmMain &shown = start();
    auto *list = control<OwnerDrawListBox>("ltbFonts");
    const int size = qRound(14 * shown.screen()->logicalDotsPerInch() / 72.0);
    const auto heights = [&] {
        QList<int> found;
        for (int row = 0; row < list->count(); ++row)
            found.append(list->visualRect(list->model()->index(row, 0)).height());
        return found;
    };
    // Set before the window shows, so that the rows' first layout already meets faces that are not
    // measured.
    parts->library.setMeasuringUnderway(true);
    Application::instance()->restore();
    QFont standard = list->font();
    standard.setPixelSize(size);
    const QList<int> estimated(list->count(), QFontMetrics(standard).height() + 4);
    // The list lays out its rows in the event loop, so the heights are waited for and not read at
    // once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heights() == estimated; }));

    parts->library.setMeasuringUnderway(false);
    QList<int> measured;
    for (const QString &face : fontList()) {
        QFont font(face);
        font.setPixelSize(size);
        measured.append(QFontMetrics(font).height() + 4);
    }
    // If both lists were equal, the last check would pass without any row having been measured
    // again.
    ASSERT_NE(measured, estimated);
    EXPECT_TRUE(QTest::qWaitFor([&] { return heights() == measured; }));
}

// While the faces are measured in the background, QuickView does not measure those not done yet
// itself: they get the size of their names in the menu's face until the next opening.
TEST_F(MainWindowFixture, QuickViewWaitsForNoFaceThatIsBeingMeasured)
{
    TfrmMain &shown = start();
    auto *quickView = control<QMenu>("mitQuickView");
    auto *items = control<MenuList>("lstQuickView");
    // Each call is an opening of its own, so the second one can show the measured heights.
    const auto heights = [&] {
        emit quickView->aboutToShow();
        QList<int> found;
        for (int row = 0; row < items->model()->rowCount(); ++row)
            found.append(items->visualRect(items->model()->index(row, 0)).height());
        return found;
    };
    parts->library.setMeasuringUnderway(true);
    const QList<int> estimated = heights();
    parts->library.setMeasuringUnderway(false);
    const QList<int> measured = heights();

    QFont standard = quickView->font();
    standard.setPixelSize(qRound(14 * shown.screen()->logicalDotsPerInch() / 72.0));
    // Two empty lists would be equal and prove nothing.
    ASSERT_FALSE(estimated.isEmpty());
    EXPECT_EQ(estimated, QList<int>(estimated.size(), QFontMetrics(standard).height() + 4));
    EXPECT_NE(measured, estimated) << "measured in their own faces once the measuring is done";
}

// QuickView over thousands of families answers the keyboard, finds a family by the letters typed,
// tells screen readers each family's name, and closes when one is chosen, which selects it.
TEST_F(MainWindowFixture, QuickViewAnswersTheKeyboardAndScreenReadersOverThousandsOfFamilies)
{
    QStringList names;
    for (int i = 0; i < 5000; ++i)
        names.append(QStringLiteral("Family %1").arg(i, 4, 10, QLatin1Char('0')));
    names.append(QStringLiteral("Zebra Sans"));
    fixedFaces = FakeFaceSource::fromNames(names);
    start(store, fixedFaces);
    ASSERT_EQ(fontList().size(), names.size());
    auto *quickView = control<QMenu>("mitQuickView");
    auto *items = control<MenuList>("lstQuickView");
    emit control<QMenu>("pomTray")->aboutToShow();
    quickView->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quickView));
    EXPECT_LE(quickView->height(), quickView->screen()->availableGeometry().height());
    EXPECT_TRUE(items->hasFocus());
    EXPECT_FALSE(items->currentIndex().isValid()) << "no item is active before the pointer or a key makes one";

    const auto activeRow = [&] { return items->currentIndex().row(); };
    // Each key goes on from the row the one before it reached. The first Down starts with no
    // active item and so lands on row 0, and End reaches row 5000, the last of 5001.
    const struct {
        Qt::Key key;
        int row;
    } moves[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0}, {Qt::Key_End, 5000}, {Qt::Key_Home, 0}};
    for (const auto &move : moves) {
        QTest::keyClick(items, move.key);
        EXPECT_EQ(activeRow(), move.row) << "after key " << move.key;
    }
    QTest::keyClick(items, Qt::Key_PageDown);
    EXPECT_GT(activeRow(), 1) << "a page further";
    const QRect active = items->visualRect(items->currentIndex());
    EXPECT_TRUE(items->viewport()->rect().contains(active.center())) << "the active item shows";

    QTest::keyClicks(items, QStringLiteral("zeb"));
    EXPECT_EQ(activeRow(), 5000) << "found by the letters typed, ignoring letter case";

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(items);
    ASSERT_TRUE(list);
    // The accessible children are numbered like the rows, so this is the last family, which the
    // typed letters have just found.
    QAccessibleInterface *zebra = list->child(5000);
    ASSERT_TRUE(zebra);
    EXPECT_EQ(zebra->text(QAccessible::Name), QStringLiteral("Zebra Sans"));

    // Must listen before the key is pressed, as a spy records only what is emitted after it is
    // made.
    QSignalSpy chosen(items, &MenuList::chosen);
    QTest::keyClick(items, Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_FALSE(quickView->isVisible()) << "choosing closes the menu";
    EXPECT_EQ(fontList().size(), names.size()) << "and leaves the list as it is";
    auto *fonts = control<OwnerDrawListBox>("ltbFonts");
    EXPECT_EQ(fonts->currentIndex().data().toString(), QStringLiteral("Zebra Sans")) << "but for its selection";
}

} // namespace
