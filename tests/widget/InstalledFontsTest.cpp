// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/registry/Registry.h"
#include "tests/support/ShownWindow.h"
#include "tests/support/TestEnvironment.h"
#include "widgets/MenuList.h"
#include "widgets/OwnerDrawListBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kSpare = QStringLiteral("Tpr Spare");
using TestEnvironment::FileChange;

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
        const QAbstractItemModel *rows = control<MenuList>("lstQuickView")->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            items.append(rows->index(row, 0).data().toString());
        return items;
    }
    // Waits until the list holds kSpare, or no longer does.
    bool listed(bool wanted)
    {
        return QTest::qWaitFor([&] { return fontList().contains(kSpare) == wanted; }, 10000);
    }
    // Answers the boxes that come up, one after the other, with Yes or OK, and keeps their texts.
    void answerBoxes(int count)
    {
        QTimer::singleShot(0, &window, [this, count] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return answerBoxes(count); // not up yet
            boxTexts.append(box->text());
            boxHeights.append(box->sizeHint().height());
            const QMessageBox::StandardButton answer =
                box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
            box->button(answer)->click();
            if (count > 1)
                answerBoxes(count - 1);
        });
    }
    // Whether the list's menu offers to remove the family.
    bool removable(const QString &family)
    {
        list()->setCurrentRow(int(fontList().indexOf(family)));
        emit list()->customContextMenuRequested(QPoint(2, 2));
        window.findChild<QMenu *>(QStringLiteral("pomList"))->close();
        return window.findChild<QAction *>(QStringLiteral("pitRemoveFont"))->isEnabled();
    }
    void install() { ASSERT_TRUE(QFile::copy(TestEnvironment::fixtureSpareFont(), installed)); }
    void remove() { ASSERT_TRUE(QFile::remove(installed)); }

    const QString installed = Registry::userFontsFolder() + QStringLiteral("/TprSpare.ttf");
    QStringList boxTexts;
    QList<int> boxHeights;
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

// Favourites are kept by name: a family taken away and brought back is one still.
TEST_F(InstalledFonts, AFavouriteRemovedAndInstalledAgainIsAFavouriteStill)
{
    install();
    ASSERT_TRUE(listed(true));
    list()->setCurrentRow(int(fontList().indexOf(kSpare)));
    emit list()->customContextMenuRequested(QPoint(2, 2));
    window.findChild<QMenu *>(QStringLiteral("pomList"))->close();
    window.findChild<QAction *>(QStringLiteral("pitFavourite"))->trigger();
    EXPECT_EQ(quickView().first(), kSpare);

    remove();
    ASSERT_TRUE(listed(false));
    EXPECT_FALSE(quickView().contains(kSpare)) << "a favourite that is not installed is not offered";
    install();
    ASSERT_TRUE(listed(true));
    EXPECT_EQ(quickView().first(), kSpare);
    EXPECT_EQ(quickView().count(kSpare), 2) << "first, and in its place among every family";
    EXPECT_FALSE(list()->model()->index(int(fontList().indexOf(kSpare)), 0).data(Qt::DecorationRole).isNull());
}

// New folders are watched at any depth, and so is the fonts folder removed and made again.
TEST_F(InstalledFonts, FollowsFontsInNewFoldersAtAnyDepthAndAFolderMadeAgain)
{
    const QString deep = Registry::userFontsFolder() + QStringLiteral("/a/b/c");
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_TRUE(QFile::copy(TestEnvironment::fixtureSpareFont(), deep + QStringLiteral("/TprSpare.ttf")));
    EXPECT_TRUE(listed(true));
    ASSERT_TRUE(QDir(Registry::userFontsFolder()).removeRecursively());
    EXPECT_TRUE(listed(false));

    ASSERT_TRUE(QDir().mkpath(Registry::userFontsFolder()));
    QTest::qWait(1000); // the folder made again is watched again
    install();
    EXPECT_TRUE(listed(true));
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

// A family shown in the list, in QuickView and on the Information page, whose file is then cut
// short, emptied, rewritten shorter, replaced or removed, draws on at every place and at another
// size, before and after the fonts are read again: the program never reads it through a mapping
// (a SIGBUS) nor from tables parsed from bytes it no longer has (a SIGSEGV).
TEST_F(InstalledFonts, AShownFontWhoseFileChangesNeverTakesTheProgramDown)
{
    faces.shareWithToolkit(); // Qt draws the Information page's face as the program has it draw
    auto *pages = control<QTabWidget>("pgcSelector");
    const auto drawEverywhere = [&](const char *size) {
        pages->setCurrentWidget(control("tbsOptions"));
        control<QComboBox>("cmbSelectorSize")->setEditText(QLatin1String(size));
        pages->setCurrentWidget(control("tbsSelector"));
        if (const int row = int(fontList().indexOf(kSpare)); row >= 0) {
            list()->setCurrentRow(row);
            list()->scrollTo(list()->model()->index(row, 0));
        }
        EXPECT_FALSE(list()->viewport()->grab().isNull());
        emit control<QMenu>("mitQuickView")->aboutToShow();
        EXPECT_FALSE(control<MenuList>("lstQuickView")->viewport()->grab().isNull());
        pages->setCurrentWidget(control("tbsInformation"));
        for (const char *name : {"scbChar", "scbCharSize"}) {
            auto *bar = control<QScrollBar>(name);
            bar->setValue(bar->value() + 1);
            EXPECT_FALSE(control("pnlChar")->grab().isNull());
        }
        EXPECT_FALSE(control("lblFaceName")->grab().isNull());
    };
    for (const auto &c : TestEnvironment::kFileChanges) {
        SCOPED_TRACE(c.name);
        install();
        ASSERT_TRUE(listed(true));
        drawEverywhere("14");
        EXPECT_EQ(control<QLabel>("lblFaceName")->text(), kSpare);

        ASSERT_TRUE(TestEnvironment::changeFile(installed, c.change));
        drawEverywhere("20");
        if (c.change == FileChange::Removed)
            EXPECT_TRUE(listed(false));
        else
            QTest::qWait(1000); // for the folder's watch to read the fonts again
        drawEverywhere("24");

        QFile::remove(installed);
        ASSERT_TRUE(listed(false));
    }
}

// The fonts of the system stay; a font the user installed goes to the desktop's trash, whose place
// is this test process's own XDG_DATA_HOME.
TEST_F(InstalledFonts, RemovesOnlyTheUsersFontsIntoTheTrash)
{
    install();
    ASSERT_TRUE(listed(true));
    EXPECT_FALSE(removable(QStringLiteral("Tpr Sans")));
    ASSERT_TRUE(removable(kSpare));

    const QString trash = QFileInfo(Registry::userFontsFolder()).path() + QStringLiteral("/Trash/files");
    const qsizetype trashed = QDir(trash).entryList(QDir::Files).size();
    answerBoxes(1);
    window.findChild<QAction *>(QStringLiteral("pitRemoveFont"))->trigger();
    ASSERT_TRUE(listed(false));
    EXPECT_TRUE(boxTexts.value(0).startsWith(QStringLiteral("Remove Tpr Spare?"))) << boxTexts.value(0).toStdString();
    EXPECT_FALSE(QFile::exists(installed));
    EXPECT_EQ(QDir(trash).entryList(QDir::Files).size(), trashed + 1);
}

// Where the trash cannot be used (a file has its name), "Remove Font..." moves nothing anywhere and
// says why.
TEST_F(InstalledFonts, AnUnusableTrashMovesNothingAndSaysWhy)
{
    const QString trash = QFileInfo(Registry::userFontsFolder()).path() + QStringLiteral("/Trash");
    QDir(trash).removeRecursively();
    ASSERT_TRUE(TestEnvironment::writeFile(trash, "a file"));
    install();
    ASSERT_TRUE(listed(true));
    ASSERT_TRUE(removable(kSpare));
    const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    answerBoxes(2);
    window.findChild<QAction *>(QStringLiteral("pitRemoveFont"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxTexts.size() == 2; }));
    EXPECT_EQ(boxTexts[1], QStringLiteral("Nothing was moved to the trash: %1 is not a folder.").arg(trash));
    EXPECT_TRUE(QFile::exists(installed));
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before)
        << "nothing moved into the working folder";
    QFile::remove(trash);
}

// Files dropped on the window are installed after one question; what is not a font is named and
// stays where it is.
TEST_F(InstalledFonts, DroppedFontsAreInstalledAndOtherFilesLeftAlone)
{
    QTemporaryDir dropped;
    const QString notes = dropped.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(TestEnvironment::writeFile(notes, "not a font"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(TestEnvironment::fixtureSpareFont()), QUrl::fromLocalFile(notes)});

    // A drop comes after the drag entered the window, which Qt's delivery of the drop needs.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window, &enter);
    ASSERT_TRUE(enter.isAccepted());
    answerBoxes(2);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window, &drop);
    ASSERT_TRUE(listed(true)) << boxTexts.join(u'|').toStdString();
    ASSERT_EQ(boxTexts.size(), 2);
    EXPECT_EQ(boxTexts[0],
              QStringLiteral("Install into %1?\n\nTprSpare.ttf\nnotes.txt").arg(Registry::userFontsFolder()));
    EXPECT_EQ(boxTexts[1],
              QStringLiteral("Installed TprSpare.ttf as %1\nnotes.txt is not a font file. It was left alone.")
                  .arg(installed));
    EXPECT_TRUE(QFile::exists(notes));
    EXPECT_FALSE(QFile::exists(Registry::userFontsFolder() + QStringLiteral("/notes.txt")));
}

// A drop of a thousand files asks and reports in boxes that fit the screen, naming ten files and
// how many more; the files are read while the window goes on answering.
TEST_F(InstalledFonts, ADropOfAThousandFilesAsksAndReportsInBoxesThatFit)
{
    QTemporaryDir dropped;
    QList<QUrl> urls{QUrl::fromLocalFile(TestEnvironment::fixtureSpareFont())};
    for (int n = 1; n < 1000; ++n) {
        const QString notes = dropped.filePath(QStringLiteral("notes%1.txt").arg(n, 4, 10, QChar(u'0')));
        ASSERT_TRUE(TestEnvironment::writeFile(notes, "not a font"));
        urls.append(QUrl::fromLocalFile(notes));
    }
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window, &enter);
    answerBoxes(2);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&window, &drop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxTexts.size() == 2; }, 30000));

    QStringList asked{QStringLiteral("TprSpare.ttf")};
    for (int n = 1; n < 10; ++n)
        asked.append(QStringLiteral("notes%1.txt").arg(n, 4, 10, QChar(u'0')));
    EXPECT_EQ(
        boxTexts[0],
        QStringLiteral("Install into %1?\n\n%2\nand 990 more").arg(Registry::userFontsFolder(), asked.join(u'\n')));
    const QStringList report = boxTexts[1].split(u'\n');
    ASSERT_EQ(report.size(), 11);
    EXPECT_EQ(report[0], QStringLiteral("Installed TprSpare.ttf as %1").arg(installed));
    EXPECT_EQ(report[1], QStringLiteral("notes0001.txt is not a font file. It was left alone."));
    EXPECT_EQ(report[10], QStringLiteral("and 990 more"));
    for (const int height : std::as_const(boxHeights))
        EXPECT_LT(height, window.screen()->availableGeometry().height());
    EXPECT_TRUE(listed(true));
}

} // namespace
