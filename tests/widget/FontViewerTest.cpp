// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/Registry.h"
#include "tests/support/FakeFaceSource.h"
#include "tests/support/ShownWindow.h"
#include "tests/support/TestEnvironment.h"
#include "widgets/OwnerDrawListBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The viewer's arguments for a face: its full name, then the window its windows belong to,
// Typorama's main window, then the rest.
QStringList viewerArguments(const QString &fullName, const QWidget &main, const QStringList &rest)
{
    // The owner is the window's native handle as a decimal number. Each argument is an element of
    // its own, so a name with spaces needs no quotes. Printing "Tpr Sans" gives --face=Tpr Sans,
    // --owner=N, /p and the file, in that order.
    return QStringList{QStringLiteral("--face=") + fullName, QStringLiteral("--owner=%1").arg(main.winId())} + rest;
}

// The Fonts page's list with its menu, over a launcher and a window system that only record.
class FontViewer : public ShownWindow
{
protected:
    QAction *item(const char *name) { return window.findChild<QAction *>(QString::fromLatin1(name)); }
    OwnerDrawListBox *list() { return control<OwnerDrawListBox>("ltbFonts"); }

    // The search takes all matches, not just the first, so the size check also proves that the
    // name stands in the list once.
    void select(const QString &family)
    {
        const QModelIndexList found =
            list()->model()->match(list()->model()->index(0, 0), Qt::DisplayRole, family, -1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << family.toStdString();
        list()->setCurrentIndex(found.first());
    }
    void doubleClick(const QString &family)
    {
        select(family);
        // A row out of sight has its rectangle outside the viewport, where the clicks would miss
        // it.
        list()->scrollTo(list()->currentIndex());
        const QRect row = list()->visualRect(list()->currentIndex());
        // A double click is a click followed by the second press, which comes as the double click.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, row.center());
    }
    // Opens the list's menu as a right click does, and closes it again.
    void openMenu()
    {
        emit list()->customContextMenuRequested(QPoint(2, 2));
        auto *menu = window.findChild<QMenu *>(QStringLiteral("pomList"));
        // This line is reached while the menu is open, so the menu must open without waiting for a
        // choice.
        EXPECT_TRUE(menu->isVisible());
        menu->close();
    }
    // Each viewer that starts shows a window numbered after its process.
    void viewersShowWindows()
    {
        // Process 1001 shows window 10010 and process 1002 window 10020, so an expected window
        // number tells which start it belongs to. Call this before the start; without it a started
        // viewer has no window.
        launcher.onStart = [this](qint64 process) { windows.show(quintptr(process) * 10, process); };
    }

    const QString sansFile = TestEnvironment::fixtureFontsFolder() + QStringLiteral("/TprSans-Regular.ttf");
};

TEST_F(FontViewer, TheMenuOffersViewingAndPrintingOnlyForAKnownFile)
{
    const struct {
        const char *family;
        bool known;
    } cases[] = {{"Tpr Sans", true}, {"Tpr Bitmap", false}, {"Tpr Collection One", true}};
    for (const auto &c : cases) {
        select(QString::fromLatin1(c.family));
        // The actions are checked after the menu has opened for the family just selected, so each
        // case needs its own opening.
        openMenu();
        EXPECT_EQ(item("pitViewFont")->isEnabled(), c.known) << c.family;
        EXPECT_EQ(item("pitPrintFont")->isEnabled(), c.known) << c.family;
    }
}

TEST_F(FontViewer, ADoubleClickViewsTheFamilysFile)
{
    viewersShowWindows();
    doubleClick(QStringLiteral("Tpr Sans"));
    // The first click of the two must start nothing, or there would be two starts.
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(launcher.starts[0].program, QStringLiteral("fontview"));
    EXPECT_EQ(launcher.starts[0].arguments, viewerArguments(QStringLiteral("Tpr Sans"), window, {sansFile}));
    EXPECT_EQ(windows.waitedFor, QList<qint64>{1001});
    EXPECT_TRUE(windows.entersSentTo.isEmpty()) << "viewing asks nothing";
}

// The viewer shows all faces of a collection; it opens on the one chosen.
TEST_F(FontViewer, TheViewerIsToldTheFaceOfACollection)
{
    const QString collection = TestEnvironment::fixtureFontsFolder() + QStringLiteral("/TprCollection.ttc");
    for (const QString &face : {QStringLiteral("Tpr Collection One"), QStringLiteral("Tpr Collection Two")}) {
        // Empties the record, so that starts[0] is this face's start. Both faces share one file
        // and differ only in the --face argument.
        launcher.starts.clear();
        doubleClick(face);
        ASSERT_EQ(launcher.starts.size(), 1);
        EXPECT_EQ(launcher.starts[0].arguments, viewerArguments(face, window, {collection}));
    }
}

// The rows stand for the families the filter shows: the first row is the first that passes.
TEST_F(FontViewer, ADoubleClickViewsTheFamilyOfTheRowAsTheFilterShowsIt)
{
    const QString collection = TestEnvironment::fixtureFontsFolder() + QStringLiteral("/TprCollection.ttc");
    control<QLineEdit>("edtFilter")->setText(QStringLiteral("collection two"));
    ASSERT_EQ(list()->model()->rowCount(), 1);
    const QRect first = list()->visualRect(list()->model()->index(0, 0));
    // Clicks the row by its place instead of calling doubleClick(), which looks the family up by
    // name. A row number wrongly used as an index into the whole catalogue would view "Default"
    // here.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, first.center());
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(launcher.starts[0].arguments,
              viewerArguments(QStringLiteral("Tpr Collection Two"), window, {collection}));
}

TEST_F(FontViewer, ADoubleClickOnAFamilyWithoutAFileStartsNothing)
{
    doubleClick(QStringLiteral("Tpr Bitmap"));
    EXPECT_TRUE(launcher.starts.isEmpty());
}

TEST_F(FontViewer, PrintingAnswersTheNewViewersWindowOnly)
{
    windows.show(5, 999); // another program's window, listed first
    viewersShowWindows();
    select(QStringLiteral("Tpr Sans"));
    item("pitPrintFont")->trigger();
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(launcher.starts[0].arguments, viewerArguments(QStringLiteral("Tpr Sans"), window, {"/p", sansFile}));
    // Window 5 is listed first but belongs to process 999, so the keys must follow the process
    // that was started and not the first window found.
    EXPECT_EQ(windows.entersSentTo, (QList<quintptr>{10010, 10010})) << "two Enter keys, to the viewer";
    EXPECT_EQ(windows.activated, (QList<quintptr>{10010, 10010}));

    item("pitPrintFont")->trigger();
    EXPECT_EQ(launcher.starts.size(), 2) << "a second print starts a second viewer";
    // The record goes on from the first print, so its first two entries are skipped.
    EXPECT_EQ(windows.entersSentTo.mid(2), (QList<quintptr>{10020, 10020}));
}

TEST_F(FontViewer, APrintWhoseViewerShowsNoWindowSendsNoKey)
{
    // The only window belongs to another program, and viewersShowWindows() is not called, so the
    // started viewer has none to answer.
    windows.show(5, 999);
    select(QStringLiteral("Tpr Sans"));
    item("pitPrintFont")->trigger();
    EXPECT_EQ(launcher.starts.size(), 1);
    EXPECT_TRUE(windows.entersSentTo.isEmpty());
    EXPECT_TRUE(windows.activated.isEmpty());
}

TEST_F(FontViewer, AViewerThatCannotStartGivesTheSystemsReason)
{
    launcher.error = 2;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Set up before the trigger because the message box keeps trigger() from returning until it
    // closes. The timer fires inside the box's own event loop, reads the box and closes it. If no
    // box is open, the values stay empty and the checks below fail.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->close();
    });
    select(QStringLiteral("Tpr Sans"));
    item("pitPrintFont")->trigger();
    EXPECT_EQ(title, QStringLiteral("Error"));
    EXPECT_EQ(text, QStringLiteral("No such file or directory\u00A0 (Error: 2)"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    // A start that failed has no process whose window could be waited for.
    EXPECT_TRUE(windows.waitedFor.isEmpty());
    EXPECT_TRUE(windows.entersSentTo.isEmpty());
}

// A font in the user's fonts folder is registered by its file name, which the viewer gets inside
// the fonts folder read at start-up.
class FontViewerOfAUserFont : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(Registry::userFontsFolder()));
        // QFile::copy does not overwrite, so a copy left behind by an earlier test would fail
        // here. The faces are brought up to date afterwards, to take in the new file before the
        // window starts.
        ASSERT_TRUE(QFile::copy(TestEnvironment::fixtureSpareFont(), installed));
        faces.bringUpToDate();
    }
    void TearDown() override
    {
        // The window goes first, then the file, then the face made from it, so that later tests
        // find the fonts as they were.
        finish();
        QFile::remove(installed);
        faces.bringUpToDate();
    }

    const QString installed = Registry::userFontsFolder() + QStringLiteral("/TprSpare.ttf");
};

TEST_F(FontViewerOfAUserFont, ViewsItInTheFontsFolder)
{
    start();
    Application::instance()->restore();
    auto *list = control<OwnerDrawListBox>("ltbFonts");
    list->setCurrentRow(int(fontList().indexOf(QStringLiteral("Tpr Spare"))));
    // An unknown family has index -1 and leaves no current row, which would make the checks below
    // meaningless.
    ASSERT_GE(list->currentRow(), 0);
    window->findChild<QAction *>(QStringLiteral("pitViewFont"))->trigger();
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(window->fontsFolder(), Registry::userFontsFolder());
    EXPECT_EQ(launcher.starts[0].arguments, viewerArguments(QStringLiteral("Tpr Spare"), *window, {installed}));
}

TEST_F(MainWindowFixture, WithoutFontsTheListsMenuOffersNothing)
{
    start(store, fixedFaces);
    Application::instance()->restore();
    emit control<OwnerDrawListBox>("ltbFonts")->customContextMenuRequested(QPoint(2, 2));
    control<QMenu>("pomList")->close();
    EXPECT_FALSE(window->findChild<QAction *>(QStringLiteral("pitViewFont"))->isEnabled());
    EXPECT_FALSE(window->findChild<QAction *>(QStringLiteral("pitPrintFont"))->isEnabled());
    // A disabled action ignores trigger(), so nothing may start even when it is asked for
    // directly.
    window->findChild<QAction *>(QStringLiteral("pitViewFont"))->trigger();
    EXPECT_TRUE(launcher.starts.isEmpty());
}

} // namespace
