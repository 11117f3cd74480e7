// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tprfrm.h"
#include "core/registry/Registry.h"
#include "info/InformationLayout.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/FreeTypeFontFiles.h"
#include "platform/RegistryStore.h"
#include "tests/support/FakeFaceSource.h"
#include "tests/support/FakeLauncher.h"
#include "tests/support/FakeWindowSystem.h"
#include "tests/support/MissingGlyphs.h"
#include "tests/support/ShownWindow.h"
#include "tests/support/TestEnvironment.h"
#include "widgets/Application.h"
#include "widgets/OwnerDrawListBox.h"
#include "widgets/Panel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks what the Information page shows for a face: its names and scripts, the placing of its
// controls, and one sample character whose code and size come from two scroll bars. showFace
// selects the face and enters the page anew, chooseScript then sets the character set in which the
// code is read, and shownCharacter reads the outcome from the panel. Tests that need a fixed or
// empty set of fonts give a FakeFaceSource to InformationPageOf, and the last test builds its
// window by hand to remove a real font file while the window is open.
class InformationPage : public ShownWindow
{
protected:
    void SetUp() override { ShownWindow::SetUp(); }
    void showFace(const QString &face)
    {
        auto *list = control<OwnerDrawListBox>("ltbFonts");
        list->setCurrentRow(int(fontList().indexOf(face)));
        auto *pages = control<QTabWidget>("pgcSelector");
        // The page is left before it is entered, since QTabWidget signals a change only when the
        // current page differs. Without this a second showFace in one test would stay on the page
        // and bring no new entry.
        pages->setCurrentWidget(control("tbsSelector"));
        pages->setCurrentWidget(control("tbsInformation"));
    }
    // Keeps the order of the box, so comparing the result with a list checks the order of the
    // entries as well.
    QStringList entries(const char *combo)
    {
        QStringList texts;
        auto *box = control<QComboBox>(combo);
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }
    void chooseScript(const QString &script)
    {
        auto *scripts = control<QComboBox>("cmbScripts");
        scripts->setCurrentIndex(scripts->findText(script));
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to make the choice count as the user's.
        emit scripts->activated(scripts->currentIndex());
    }
    QString shownCharacter() { return control<Panel>("pnlChar")->caption(); }
};

TEST_F(InformationPage, ShowsTheFacesNamesAndScripts)
{
    showFace(QStringLiteral("Tpr Cyrillic Greek"));
    EXPECT_EQ(control<QLabel>("lblFaceName")->text(), QStringLiteral("Tpr Cyrillic Greek"));
    EXPECT_EQ(control<QLabel>("lblFaceName")->font().family(), QStringLiteral("Tpr Cyrillic Greek"));
    EXPECT_EQ(control<QLabel>("lblFaceNameSerif")->text(), QStringLiteral("Tpr Cyrillic Greek"));
    EXPECT_EQ(entries("cmbFullNames"), QStringList{"Tpr Cyrillic Greek"});
    EXPECT_EQ(entries("cmbScripts"), (QStringList{"Cyrillic", "Greek", "Western"}));
    EXPECT_EQ(control<QComboBox>("cmbScripts")->currentIndex(), 0);
    // Each entry carries the number of its character set as item data, here 204 for Cyrillic.
    EXPECT_EQ(control<QComboBox>("cmbScripts")->itemData(0).toInt(), 204);
    showFace(QStringLiteral("Tpr Bitmap"));
    // The box then holds this one entry instead of staying empty.
    EXPECT_EQ(entries("cmbFullNames"), QStringList{"No info"});
}

TEST_F(InformationPage, StacksTheControlsUnderTheFaceNameByTheirHeights)
{
    showFace(QStringLiteral("Tpr Sans"));
    // Read after showFace, because the labels that show the name in the face's own font can change
    // height with it.
    const auto height = [this](const char *name) { return control(name)->height(); };
    // The expected tops are computed from the measured heights, listed from top to bottom, so the
    // test holds for whatever heights the style and the fonts give.
    const InformationLayout::Tops tops =
        InformationLayout::stack(8, {height("lblFaceName"), height("lblFaceNameSerif"), height("lblFullNames"),
                                     height("cmbFullNames"), height("lblScripts"), height("cmbScripts"),
                                     height("lblSize"), height("scbCharSize"), height("pnlChar"), height("scbChar")});
    // The line has a top although no height is passed for it. scbChar is passed but not compared
    // here; the next test checks it against the panel's lower edge.
    const std::pair<const char *, int> placed[] = {{"lblFaceNameSerif", tops.faceNameSerif},
                                                   {"bvlTopLine", tops.topLine},
                                                   {"lblFullNames", tops.fullNamesLabel},
                                                   {"cmbFullNames", tops.fullNames},
                                                   {"lblScripts", tops.scriptsLabel},
                                                   {"cmbScripts", tops.scripts},
                                                   {"lblSize", tops.sizeLabel},
                                                   {"scbCharSize", tops.sizeBar},
                                                   {"pnlChar", tops.charPanel}};
    for (const auto &[name, top] : placed)
        EXPECT_EQ(control(name)->y(), top) << name;
}

TEST_F(InformationPage, ThePanelTakesTheWidthAndTheHeightThePageLeaves)
{
    showFace(QStringLiteral("Tpr Sans"));
    QWidget *page = control("tbsInformation");
    // Looks up the sizes at each call, so the same relations are checked before and after the
    // resize. A page 300 pixels wide, for example, asks for a panel and bars of 284.
    const auto check = [&] {
        QWidget *panel = control("pnlChar");
        EXPECT_EQ(panel->width(), page->width() - 16);
        for (const char *name : {"cmbFullNames", "cmbScripts", "scbCharSize", "scbChar"})
            EXPECT_EQ(control(name)->width(), panel->width()) << name;
        QWidget *label = control("lblChar");
        EXPECT_EQ(label->y() + label->height(), page->height() - 8);
        EXPECT_EQ(control("scbChar")->y(), panel->y() + panel->height() + 5);
        QWidget *corner = control("lblCurrentChar");
        // The label's position is relative to the panel, so its right edge is compared with the
        // panel's width and its lower edge with the panel's height, without adding the panel's own
        // offset.
        EXPECT_EQ(corner->x() + corner->width(), panel->width() - 2);
        EXPECT_EQ(corner->y() + corner->height(), panel->height());
    };
    check();
    // Both dimensions grow, so a panel that follows only one of them fails the second check. The
    // events are processed first to let the page take its new size.
    window.resize(window.width() + 80, window.height() + 60);
    QCoreApplication::processEvents();
    check();
}

TEST_F(InformationPage, ShowsTheCharacterOfTheCodeAndItsSize)
{
    showFace(QStringLiteral("Tpr Sans"));
    // No code has been set yet: the page starts at 65, which is A, and at 72 points.
    EXPECT_EQ(shownCharacter(), QStringLiteral("A"));
    EXPECT_EQ(control<QLabel>("lblCurrentChar")->text(), QStringLiteral("ASCII: #65"));
    EXPECT_EQ(control<QLabel>("lblCurrentSize")->text(), QStringLiteral("72 points"));
    control<QScrollBar>("scbChar")->setValue(0);
    // Code 0 has no character to show, yet the label below still tells the code.
    EXPECT_TRUE(shownCharacter().isEmpty());
    EXPECT_EQ(control<QLabel>("lblCurrentChar")->text(), QStringLiteral("ASCII: #0"));
    control<QScrollBar>("scbCharSize")->setValue(144);
    EXPECT_EQ(control<QLabel>("lblCurrentSize")->text(), QStringLiteral("144 points"));
    // 144 points at 96 dots per inch are 144 * 96 / 72 = 192 pixels.
    EXPECT_EQ(control<Panel>("pnlChar")->font().pixelSize(), 192);
    EXPECT_EQ(control<Panel>("pnlChar")->font().family(), QStringLiteral("Tpr Sans"));
}

TEST_F(InformationPage, AChosenScriptShowsItsCodePageAndStaysForOtherFaces)
{
    showFace(QStringLiteral("Tpr Cyrillic Greek"));
    // One code tells the character sets apart: 192 is U+00C0 in the Western code page and U+0410
    // in the Cyrillic one.
    control<QScrollBar>("scbChar")->setValue(192);
    EXPECT_EQ(shownCharacter(), QStringLiteral("\u00C0")) << "the default character set until a script is chosen";
    chooseScript(QStringLiteral("Cyrillic"));
    EXPECT_EQ(shownCharacter(), QStringLiteral("\u0410"));
    // The script box is filled again for the new face, so the entry it shows can differ from the
    // character set still in use.
    showFace(QStringLiteral("Tpr Sans"));
    EXPECT_EQ(control<QComboBox>("cmbScripts")->currentText(), QStringLiteral("Central European"));
    EXPECT_EQ(shownCharacter(), QStringLiteral("\u0410")) << "the character set outlives the entry";
    chooseScript(QStringLiteral("Western"));
    EXPECT_EQ(shownCharacter(), QStringLiteral("\u00C0")) << "the ANSI character set shows as the default one";
}

TEST_F(InformationPage, ArrowKeysStepThroughTheCharacters)
{
    showFace(QStringLiteral("Tpr Sans"));
    auto *bar = control<QScrollBar>("scbChar");
    // From the starting value 65 a right arrow gives 66 and two left arrows 64. A page is 8 codes,
    // so Page Down gives 72 and two Page Ups 56, and End goes to the last code, 255.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->value(), 66);
    EXPECT_EQ(shownCharacter(), QStringLiteral("B"));
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(bar->value(), 64);
    QTest::keyClick(bar, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), 72);
    QTest::keyClick(bar, Qt::Key_PageUp);
    QTest::keyClick(bar, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 56);
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(bar->value(), 255);
}

TEST_F(InformationPage, ASymbolFaceShowsItsSymbols)
{
    showFace(QStringLiteral("Tpr Symbol"));
    chooseScript(QStringLiteral("Symbol"));
    // The symbol set places its codes in the private use area from U+F000 on: 65 is 0x41, which
    // gives U+F041.
    EXPECT_EQ(shownCharacter(), QStringLiteral("\uF041"));
}

// A character the face lacks shows as absent, with a note in the panel that says so, and is never
// drawn in another font; one it has is drawn from the face, not as the face's missing-glyph sign
// (a solid block in these faces).
TEST_F(InformationPage, ShowsOnlyTheFacesOwnGlyphs)
{
    const struct {
        const char *face;
        const char *script;
        // The code counts in the script's code page and is not a Unicode value: 0xE1 in Greek is
        // U+03B1.
        int code;
        QString shown; // empty where the face lacks the character
    } cases[] = {
        {"Tpr Greek Only", "Greek", 65, ""},   {"Tpr Greek Only", "Greek", 0xE1, "\u03B1"},
        {"TPR Half lower", "Western", 65, ""}, {"TPR Half lower", "Western", 97, "a"},
        {"Tpr Sans", "Western", 65, "A"},
    };
    auto *panel = control<Panel>("pnlChar");
    auto *note = control<QLabel>("lblNoGlyph");
    for (const auto &c : cases) {
        const QString what = QStringLiteral("%1, #%2").arg(QLatin1String(c.face)).arg(c.code);
        showFace(QLatin1String(c.face));
        // The script is chosen again for each case, as the character set of the case before would
        // otherwise still apply. It has to follow showFace, which fills the box that chooseScript
        // searches.
        chooseScript(QLatin1String(c.script));
        control<QScrollBar>("scbChar")->setValue(c.code);
        EXPECT_EQ(shownCharacter(), c.shown) << qPrintable(what);
        EXPECT_EQ(note->isVisible(), c.shown.isEmpty()) << qPrintable(what);
        // The caption tells only which character was meant, so the panel is also rendered and its
        // image searched for the missing-glyph sign.
        EXPECT_FALSE(
            showsMissingGlyph(panel->grab().toImage(), panel->palette().base().color(), panel->font().pixelSize()))
            << qPrintable(what);
    }
    EXPECT_EQ(note->text(), QStringLiteral("This face has no glyph for this character."));
}

// The main window over a fixed set of fonts.
class InformationPageOf : public MainWindowFixture
{
protected:
    // Selects no row, so the page shows whatever face the window starts with, or none.
    void open(const FakeFaceSource &installed)
    {
        start(store, installed);
        Application::instance()->restore();
        window->findChild<QTabWidget *>(QStringLiteral("pgcSelector"))->setCurrentIndex(1);
    }
};

// Without a face to tell, the page shows no text of its form's: the face's labels stay empty.
TEST_F(InformationPageOf, NoFontsLeavesThePageAsItWas)
{
    open(fixedFaces);
    for (const char *name : {"lblFaceName", "lblFaceNameSerif", "lblCurrentSize", "lblCurrentChar"})
        EXPECT_EQ(window->findChild<QLabel *>(QLatin1String(name))->text(), QString()) << name;
    // With no face the controls are not stacked either, and the panel keeps this fixed place and
    // size.
    EXPECT_EQ(window->findChild<QWidget *>(QStringLiteral("pnlChar"))->geometry(), QRect(8, 184, 140, 81));
}

TEST_F(InformationPageOf, OneEntryAsksForTheFaceOnce)
{
    // Two faces of one family, with different full names and character sets, so both boxes should
    // get two entries.
    fixedFaces = FakeFaceSource({FaceReport{"Sym", "Sym", true, "/fonts/sym.ttf", 0, {2, "Symbol"}, true},
                                 FaceReport{"Sym", "Sym Bold", true, "/fonts/symb.ttf", 0, {0, "Western"}, false}});
    open(fixedFaces);
    // The count is read from the very object the window was given, and it also covers any query
    // made while the window started.
    EXPECT_EQ(fixedFaces.faceQueries, 1) << "full names, scripts and the symbol cmap come from one answer";
    EXPECT_EQ(window->findChild<QComboBox *>(QStringLiteral("cmbFullNames"))->count(), 2);
    EXPECT_EQ(window->findChild<QComboBox *>(QStringLiteral("cmbScripts"))->count(), 2);
}

TEST(InformationPageOfARemovedFont, ListsNothingAtTheNextEntry)
{
    const QString installed = Registry::userFontsFolder() + QStringLiteral("/TprSpare.ttf");
    ASSERT_TRUE(QDir().mkpath(Registry::userFontsFolder()));
    // The source notices the font as the program would: installed after it started.
    const FontconfigFaceSource faces;
    // Puts the copy at a later file time than the source's first look at the folder, so that the
    // change can be told by its time.
    QThread::msleep(20);
    ASSERT_TRUE(QFile::copy(TestEnvironment::fixtureSpareFont(), installed));
    ASSERT_TRUE(faces.bringUpToDate());
    const FreeTypeFontFiles fontFiles;
    const FakeWindowSystem windows;
    const FakeLauncher launcher;
    TempStore file;
    RegistryStore store(file.path());
    // Declared after everything it is given, so it is destroyed first, while the store, the
    // sources and the launcher still exist.
    MainWindowParts parts(store, faces, fontFiles, windows, launcher);
    TfrmMain &window = parts.window;
    // The row of the font can be looked up only once the library has its catalogue.
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts.library.hasCatalogue(); }, 60000));
    Application::instance()->restore();
    auto *list = window.findChild<OwnerDrawListBox *>(QStringLiteral("ltbFonts"));
    list->setCurrentRow(int(parts.library.fontList().indexOf(QStringLiteral("Tpr Spare"))));
    // A font missing from the list would give row -1; stopping here keeps the empty boxes below
    // from passing for the wrong reason.
    ASSERT_GE(list->currentRow(), 0);
    QThread::msleep(20); // past the file system clock's tick
    ASSERT_TRUE(QFile::remove(installed));
    // The page is entered for the first time after the file has gone, while its family is still
    // selected. The test does not refresh the source itself, so the entry has to find out about
    // the removal, and both boxes stay empty, without even a No info entry.
    window.findChild<QTabWidget *>(QStringLiteral("pgcSelector"))->setCurrentIndex(1);
    EXPECT_EQ(window.findChild<QComboBox *>(QStringLiteral("cmbFullNames"))->count(), 0);
    EXPECT_EQ(window.findChild<QComboBox *>(QStringLiteral("cmbScripts"))->count(), 0);
}

} // namespace
