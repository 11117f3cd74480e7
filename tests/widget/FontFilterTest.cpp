// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/ShownWindow.h"
#include "widgets/OwnerDrawListBox.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Types text into the Fonts page's filter field and checks which families the list then shows,
// what the status bar counts and where the selection goes. The tests fill the field with type()
// and then read the list, the status label and the selection afresh through the small helpers, so
// each reading is the state after the last letter. Rows count only the families that pass, so a
// row number here is no index into fontList(), and select() can reach only a family that shows.
// Expected families stand in the catalogue's order, because the comparisons are of whole, ordered
// lists.
class FontFilter : public ShownWindow
{
protected:
    OwnerDrawListBox *list() { return control<OwnerDrawListBox>("ltbFonts"); }
    QLineEdit *field() { return control<QLineEdit>("edtFilter"); }
    QString status() { return control<QLabel>("stbMainPanel")->text(); }
    QStringList shown()
    {
        QStringList families;
        for (int row = 0; row < list()->count(); ++row)
            families.append(list()->model()->index(row, 0).data().toString());
        return families;
    }
    QString selected() { return list()->currentIndex().data().toString(); }
    // The exact match tells "quill mono" from "Quill Mono". A failed ASSERT leaves only this
    // helper: the test goes on with the old selection.
    void select(const QString &family)
    {
        const QModelIndexList found =
            list()->model()->match(list()->model()->index(0, 0), Qt::DisplayRole, family, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << family.toStdString();
        list()->setCurrentIndex(found.first());
    }
    // Types text into the emptied filter field: its letters one by one, as keys give them or an
    // input method commits them.
    void type(const QString &text)
    {
        field()->clear();
        field()->setFocus();
        for (const QChar c : text)
            field()->insert(QString(c));
        // Lets work that the edits left to the event loop finish before the test reads the rows.
        // It does not wait for timers that are not due yet.
        QCoreApplication::processEvents();
    }
    // The choice of mode is applied when the Fonts page is entered, and setting the page that is
    // already current enters nothing, so the way leads over the Options page.
    void useStandardMode()
    {
        control<QRadioButton>("robStandard")->setChecked(true);
        control<QTabWidget>("pgcSelector")->setCurrentWidget(control("tbsOptions"));
        control<QTabWidget>("pgcSelector")->setCurrentWidget(control("tbsSelector"));
    }
    QString summary(qsizetype passing)
    {
        return QStringLiteral("%1 of %2 families").arg(passing).arg(fontList().size());
    }
};

// What the fixture fonts cover: most keep Latin-1, Latin Extended-A, Greek and Cyrillic; "Tpr Greek
// Only" has Greek alone, "TPR Half lower" the small ASCII letters alone, "Tpr Symbol" its symbols at
// U+F020 and up, and the bitmap font Latin-1.
const QStringList kLatinExtended = {"Default",
                                    "quill mono",
                                    "Quill Mono",
                                    "Tpr Collection One",
                                    "Tpr Collection Two",
                                    "Tpr Cyrillic Greek",
                                    "Tpr Legacy Heavy",
                                    "Tpr No Code Pages",
                                    "Tpr Sans",
                                    "Tpr Variable",
                                    "Tpr Windows Name",
                                    "Typorama Fixture Family With A Really Long Name"};

TEST_F(FontFilter, KeepsTheFamiliesThatPassInCatalogueOrder)
{
    QStringList greek = kLatinExtended;
    // Goes in before "Tpr Legacy Heavy", at index 6, which makes 13 families in the catalogue's
    // order: the Greek-only face passes where Greek letters are asked for, but not where Hungarian
    // ones are.
    greek.insert(greek.indexOf("Tpr Legacy Heavy"), "Tpr Greek Only");
    // A family must pass every part of the filter. In ":Ő coll lang:ru" the letter leaves the
    // twelve faces of kLatinExtended, "coll" narrows them to the two collection faces, and both
    // cover Russian. Letters after a colon keep their case, as ":abc half" and ":ABC half" show,
    // while words and language codes ignore it.
    const struct {
        const char *filter;
        QStringList families;
    } cases[] = {
        {"sans", {"Tpr Sans"}},
        {"SÁNS", {"Tpr Sans"}},                                     // letter case and accents aside
        {"coll tpr", {"Tpr Collection One", "Tpr Collection Two"}}, // every word, in any order
        {"  two   coll ", {"Tpr Collection Two"}},
        {"collection three", {}},
        {":Őrült", kLatinExtended}, // Hungarian's letters: the Greek, ASCII and symbol faces lack them
        {"lang:hu", kLatinExtended},
        {"lang:HU", kLatinExtended},
        {":αβγ", greek},
        {"lang:el greek", {"Tpr Cyrillic Greek", "Tpr Greek Only"}},
        {":abc half", {"TPR Half lower"}},
        {":ABC half", {}},
        {":Ő coll lang:ru", {"Tpr Collection One", "Tpr Collection Two"}},
        {"lang:xx", {}},
    };
    for (const auto &c : cases) {
        type(QString::fromUtf8(c.filter));
        // Joined into one string, a mismatch prints as readable text and the order counts too.
        EXPECT_EQ(shown().join(u'|'), c.families.join(u'|')) << c.filter;
        EXPECT_EQ(status(), summary(c.families.size())) << c.filter;
    }
}

TEST_F(FontFilter, ABareColonOrLangAsksNothingYet)
{
    for (const char *filter : {":", "lang:", "   "}) {
        type(QString::fromLatin1(filter));
        EXPECT_EQ(shown(), fontList()) << filter;
        // Looks for the count's wording rather than for a fixed text, since the status bar shows
        // its hints here.
        EXPECT_FALSE(status().contains(QStringLiteral(" families"))) << filter;
    }
}

TEST_F(FontFilter, NoMatchLeavesNothingSelectedForTheMenu)
{
    type(QStringLiteral("no such family"));
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(status(), summary(0));
    EXPECT_EQ(list()->currentRow(), -1);
    emit list()->customContextMenuRequested(QPoint(2, 2));
    auto *copyName = window.findChild<QAction *>(QStringLiteral("pitCopyName"));
    EXPECT_FALSE(copyName->isEnabled());
    window.findChild<QMenu *>(QStringLiteral("pomList"))->close();
}

TEST_F(FontFilter, TheSelectionStaysWhileItPassesElseMovesToTheFirstThatDoes)
{
    // The sample pane shows only in this mode, and a hidden sample takes no face, so the check of
    // its font below needs it.
    useStandardMode();
    select(QStringLiteral("Tpr Collection Two"));
    type(QStringLiteral("tpr"));
    EXPECT_EQ(selected(), QStringLiteral("Tpr Collection Two"));
    type(QStringLiteral("tpr c"));
    EXPECT_EQ(selected(), QStringLiteral("Tpr Collection Two"));
    EXPECT_TRUE(list()->viewport()->rect().contains(list()->visualRect(list()->currentIndex())))
        << "the kept family shows";
    type(QStringLiteral("sans"));
    EXPECT_EQ(selected(), QStringLiteral("Tpr Sans"));
    EXPECT_EQ(control<QPlainTextEdit>("memSample")->font().family(), QStringLiteral("Tpr Sans"))
        << "the sample follows the moved selection";
    control<QTabWidget>("pgcSelector")->setCurrentWidget(control("tbsInformation"));
    EXPECT_EQ(control<QLabel>("lblFaceName")->text(), QStringLiteral("Tpr Sans"));
}

TEST_F(FontFilter, EscapeEmptiesTheFilterAndKeepsTheSelection)
{
    type(QStringLiteral("two"));
    ASSERT_EQ(shown(), QStringList{"Tpr Collection Two"});
    QTest::keyClick(field(), Qt::Key_Escape);
    EXPECT_TRUE(field()->text().isEmpty());
    EXPECT_EQ(shown(), fontList());
    // The filter had moved the selection to its only match, which stays selected among all the
    // families.
    EXPECT_EQ(selected(), QStringLiteral("Tpr Collection Two"));
    EXPECT_NE(status(), summary(fontList().size())) << "the hints have the status bar again";

    type(QStringLiteral("two"));
    QTest::keyClick(field(), Qt::Key_Down);
    EXPECT_TRUE(list()->hasFocus()) << "Down goes on into the list";
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_TRUE(field()->text().isEmpty()) << "Escape in the list empties the filter too";
}

TEST_F(FontFilter, CtrlFReachesTheFieldFromTheList)
{
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(field()->hasFocus());
    EXPECT_EQ(field()->placeholderText(), QStringLiteral("Filter"));
}

TEST_F(FontFilter, TypeAheadAndCopyNameWorkOnWhatIsShown)
{
    type(QStringLiteral("collection"));
    list()->setFocus();
    // In the whole catalogue "q" would find a Quill face; among the two rows shown it finds none
    // and the selection stays.
    QTest::keyClicks(list(), QStringLiteral("q"));
    EXPECT_EQ(selected(), QStringLiteral("Tpr Collection One")) << "Quill Mono does not show";
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(selected(), QStringLiteral("Tpr Collection Two"));
    QTest::keyClick(list(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Tpr Collection Two"));
}

} // namespace
