// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tprfrm.h"
#include "fonts/FaceRenderer.h"
#include "tests/support/MissingGlyphs.h"
#include "tests/support/ShownWindow.h"
#include "widgets/MenuList.h"
#include "widgets/OwnerDrawListBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Rows are looked up by these exact spellings, and the QuickView search below types the start of
// the first one.
const QString kGreekOnly = QStringLiteral("Tpr Greek Only");
const QString kHalfLower = QStringLiteral("TPR Half lower");

// Faces that lack some or all of their names' letters, in the list, QuickView and the Information
// page. Their missing-glyph sign is a solid block.
class ReadableNames : public ShownWindow
{
protected:
    // Converts points to pixels at the screen's logical resolution: 14 points at 96 dots per inch
    // are 18.67, rounded to 19.
    int pixels(int points) { return qRound(points * window.screen()->logicalDotsPerInch() / 72.0); }
    OwnerDrawListBox *list() { return control<OwnerDrawListBox>("ltbFonts"); }
    // The place in fontList() serves as the row in both the list and QuickView, so both models
    // must keep that order. A face that is not there gives -1.
    int row(const QString &face) const { return int(fontList().indexOf(face)); }
    // Whether the part of image within rect shows a missing-glyph sign, on the background of its
    // top-left pixel, which is the margin around a name.
    static bool showsMissingGlyph(const QImage &image, const QRect &rect, int pixelSize)
    {
        // Cutting the part out first moves the top-left pixel of rect to (0, 0), where the
        // background colour is read.
        const QImage part = image.copy(rect);
        // The leading colons are needed: without them the name finds this member, which takes
        // other arguments.
        return ::showsMissingGlyph(part, part.pixelColor(0, 0), pixelSize);
    }
    // QuickView's items, opened.
    MenuList *openQuickView()
    {
        auto *quickView = control<QMenu>("mitQuickView");
        // The tray menu itself is not opened here, so its signal is emitted by hand, before the
        // submenu pops up, to run what is connected to it.
        emit control<QMenu>("pomTray")->aboutToShow();
        quickView->popup(QPoint(0, 0));
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(quickView));
        return control<MenuList>("lstQuickView");
    }
};

TEST_F(ReadableNames, NoRowItemOrLabelShowsAMissingGlyphSign)
{
    const int size = pixels(14);
    for (const QString &face : {kGreekOnly, kHalfLower}) {
        SCOPED_TRACE(face.toStdString());
        const QModelIndex index = list()->model()->index(row(face), 0);
        list()->scrollTo(index, QAbstractItemView::PositionAtTop);
        // Lets the scrolling take effect before the viewport is grabbed and the row's rectangle is
        // asked for.
        QCoreApplication::processEvents();
        EXPECT_FALSE(showsMissingGlyph(list()->viewport()->grab().toImage(), list()->visualRect(index), size));

        MenuList *quickView = openQuickView();
        const QModelIndex item = quickView->model()->index(row(face), 0);
        quickView->scrollTo(item);
        EXPECT_FALSE(showsMissingGlyph(quickView->viewport()->grab().toImage(), quickView->visualRect(item), size));
        // Closed before the main window is used again, and so that the next face opens it afresh.
        control<QMenu>("mitQuickView")->close();

        list()->setCurrentRow(row(face));
        auto *pages = control<QTabWidget>("pgcSelector");
        pages->setCurrentWidget(control("tbsInformation"));
        auto *name = control<QLabel>("lblFaceName");
        const QImage label = name->grab().toImage();
        // The label has a font of its own, so its real pixel size is used instead of the 14 points
        // of the rows.
        EXPECT_FALSE(showsMissingGlyph(label, label.rect(), name->fontInfo().pixelSize()));
        pages->setCurrentWidget(control("tbsSelector"));
    }
}

TEST_F(ReadableNames, AFaceWithoutItsNamesLettersShowsASampleOfItsScript)
{
    const QString shown = parts->library.renderer().shownName(kGreekOnly);
    // The cut below relies on this form. The name has 14 characters and the space is the 15th, so
    // the sample starts at index 15 and the whole text is 25 long.
    ASSERT_TRUE(shown.startsWith(kGreekOnly + u' '));
    const QString sample = shown.mid(kGreekOnly.size() + 1);
    EXPECT_EQ(sample.size(), 10);
    for (const QChar letter : sample)
        EXPECT_EQ(letter.script(), QChar::Script_Greek);

    list()->setCurrentRow(row(kGreekOnly));
    control<QTabWidget>("pgcSelector")->setCurrentWidget(control("tbsInformation"));
    EXPECT_EQ(control<QLabel>("lblFaceName")->text(), shown);
    EXPECT_EQ(control<QLabel>("lblFaceNameSerif")->text(), kGreekOnly) << "the plain name below it";
}

TEST_F(ReadableNames, QuickViewFindsAFamilyByTheLettersTyped)
{
    MenuList *quickView = openQuickView();
    const auto typeAfterAPause = [&](const char *letters) {
        // Keys that follow each other within the input interval extend one search; waiting 50 ms
        // longer than that makes the next letters start a new one.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(quickView, QString::fromLatin1(letters));
        return quickView->currentIndex().data().toString();
    };
    // Depends on the families present: the first in list order that starts with q in either case.
    // With none, value(0) gives an empty string and the test stops at the assertion.
    const QString firstQ =
        fontList().filter(QRegularExpression(QStringLiteral("^q"), QRegularExpression::CaseInsensitiveOption)).value(0);
    ASSERT_FALSE(firstQ.isEmpty());
    EXPECT_EQ(typeAfterAPause("tpr g"), kGreekOnly) << "letters and spaces, ignoring letter case";
    EXPECT_EQ(typeAfterAPause("Q"), firstQ) << "a new search after a pause";
    // A search without a match leaves the current item where the previous search put it.
    EXPECT_EQ(typeAfterAPause("zz"), firstQ) << "no family starts so";
    control<QMenu>("mitQuickView")->close();
}

TEST_F(ReadableNames, TheListCopiesTheSelectedFamilysName)
{
    list()->setCurrentRow(row(kHalfLower));
    auto *menu = control<QMenu>("pomList");
    // Stands in for a right click on the centre of the selected row.
    emit list()->customContextMenuRequested(list()->visualRect(list()->model()->index(row(kHalfLower), 0)).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QAction *copy = window.findChild<QAction *>(QStringLiteral("pitCopyName"));
    ASSERT_TRUE(copy);
    const QList<QAction *> items = menu->actions();
    // The three actions must be neighbours: with printing at place n, removing is at n + 1 and
    // copying at n + 2.
    const qsizetype print = items.indexOf(window.findChild<QAction *>(QStringLiteral("pitPrintFont")));
    EXPECT_EQ(items.indexOf(window.findChild<QAction *>(QStringLiteral("pitRemoveFont"))), print + 1);
    EXPECT_EQ(items.indexOf(copy), print + 2);
    EXPECT_TRUE(copy->isEnabled());
    menu->close();
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), kHalfLower);

    // Another face than before, so that the text left on the clipboard by the menu cannot satisfy
    // the last check.
    list()->setCurrentRow(row(kGreekOnly));
    list()->setFocus();
    QTest::keySequence(list(), QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), kGreekOnly);
}

} // namespace
