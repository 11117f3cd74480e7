// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tprfrm.h"
#include "core/help/HelpFile.h"
#include "core/registry/UserRegistry.h"
#include "core/settings/Settings.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/FreeTypeFontFiles.h"
#include "platform/RegistryStore.h"
#include "tests/support/CountingStore.h"
#include "tests/support/FakeFaceSource.h"
#include "tests/support/FakeWindowSystem.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/TestEnvironment.h"
#include "widgets/Application.h"
#include "widgets/ContextHelp.h"
#include "widgets/OwnerDrawListBox.h"
#include "widgets/UrlLabel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the main window from start to exit over a settings file and checks its placement, tray
// behaviour, menus, links, help and accessibility. A test that needs stored settings writes them
// as registry text before start, because they are read while the window is being built. It then
// works the window through actions, keys, the mouse or the application object. Values saved at
// exit reach the file only when finish ends the window, so tests of those call it before they
// look. The counting store between window and file shows how often settings are read and written.
const QByteArray kHeader =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quillfen\\Typorama]\n";

// The main window over a store that counts its writes.
class MainWindow : public MainWindowFixture
{
protected:
    // Hides the base class's start, so a test that wants another store or other faces has to call
    // that one by its full name, as the test with the empty font collection does.
    TfrmMain &start() { return MainWindowFixture::start(counting); }
    // The window writes into the counting store as it ends, so it ends before the store goes.
    void TearDown() override { finish(); }

    // Passes everything on to the fixture's store and counts on the way, so what the window saves
    // can still be read from the file.
    CountingStore counting{store};
};

TEST_F(MainWindow, FirstStartComesUpMinimisedAtTheDefaultPlaceOnTheFontsPage)
{
    TfrmMain &w = start();
    EXPECT_TRUE(w.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(w.geometry(), QRect(30, 30, 242, 430)) << "the default width 230 is raised to the minimum";
    EXPECT_EQ(control<QTabWidget>("pgcSelector")->currentWidget(), control("tbsSelector"));
    auto *list = control<OwnerDrawListBox>("ltbFonts");
    ASSERT_EQ(list->count(), fontList().size());
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->model()->index(i, 0).data().toString(), fontList()[i]);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(w.fontsFolder(), QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("fonts")));
    EXPECT_EQ(Application::instance()->helpFile(), QCoreApplication::applicationDirPath() + QStringLiteral("/tpr.hlp"));
}

TEST_F(MainWindow, WritesTheDirectValuesWhenDestroyed)
{
    start();
    finish(); // as Exit from the tray menu does, the window never opened: the icon is active
    const QByteArray text = file.contents();
    // The numbers are the default geometry in hexadecimal: 1e is 30, f2 is 242 and 1ae is 430.
    for (const char *line : {"\"x\"=dword:0000001e\n", "\"y\"=dword:0000001e\n", "\"width\"=dword:000000f2\n",
                             "\"height\"=dword:000001ae\n", "\"RxTrayIcon_Active\"=dword:00000001\n"})
        EXPECT_TRUE(text.contains(line)) << line << " in\n" << text.constData();
    EXPECT_EQ(counting.writes, 1) << "the five values are saved together";
}

TEST_F(MainWindow, OpeningAndClosingSavesTheStoreOncePerWriter)
{
    TfrmMain &w = start();
    control<QAction>("pitOpenApp")->trigger();
    ASSERT_TRUE(w.isVisible());
    w.close();
    EXPECT_EQ(counting.writes, 1) << "the control states and placement at the close query";
    finish();
    EXPECT_EQ(counting.writes, 2) << "and the direct values at the end, not once per value";
    // Opening the window switched the tray icon off, so the value at exit is 0, where a window
    // that was never opened stores 1.
    EXPECT_TRUE(file.contents().contains("\"RxTrayIcon_Active\"=dword:00000000\n"));
}

TEST_F(MainWindow, ReadsTheSettingsOnceBeforeTheWindowShows)
{
    // The two settings are stored in different forms, the icon's state as a number and the check
    // box's as the text False. One is needed at start-up and the other at the first show, which is
    // why a second read could creep in.
    file.write(kHeader + "\"RxTrayIcon_Active\"=dword:00000001\n\"ckbStatusbar_Checked\"=\"False\"\n");
    TfrmMain &w = start();
    EXPECT_EQ(counting.reads, 1) << "for the tray icon shown first and the window's creation";
    control<QAction>("pitOpenApp")->trigger();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(counting.reads, 1) << "and for the stored states applied at the first show";
    EXPECT_FALSE(control("stbMain")->isVisible()) << "which are the stored ones";
}

TEST_F(MainWindow, AppliesTheStoredGeometryWithinTheMinimumSize)
{
    // Read as signed 32-bit numbers, ffffffce is -50 and 1388 is 5000, while both sizes are 100.
    // The position passes unchanged, but the size is raised to the minimum of 242 by 325.
    file.write(kHeader + "\"x\"=dword:ffffffce\n\"y\"=dword:00001388\n\"width\"=dword:00000064\n"
                         "\"height\"=dword:00000064\n");
    EXPECT_EQ(start().geometry(), QRect(-50, 5000, 242, 325)) << "a position is applied as read";
    finish();
    // Both lines are matched as one string, so the value x has to follow directly after width in
    // the file. The raised width f2, which is 242, is saved in place of the stored 100.
    EXPECT_TRUE(file.contents().contains("\"width\"=dword:000000f2\n\"x\"=dword:ffffffce\n"));
    EXPECT_TRUE(file.contents().contains("\"height\"=dword:00000145\n"));
}

TEST_F(MainWindow, AppliesStoredGeometryAsFarAsTheWindowSystemReaches)
{
    // Coordinates are held within -32768 to 32767 and sizes between the minimum and 32767. For
    // example, fffe7960 is -100000 and becomes -32768. The third case lies exactly on both limits
    // and passes unchanged. In the last one the sizes read as negative numbers and so become the
    // minimum, 242 by 325.
    const struct {
        const char *stored;
        QRect applied; // and written back at exit
    } cases[] = {
        {"\"x\"=dword:7fffffff\n\"y\"=dword:80000000\n\"width\"=dword:7fffffff\n\"height\"=dword:7fffffff\n",
         QRect(32767, -32768, 32767, 32767)},
        {"\"x\"=dword:fffe7960\n\"y\"=dword:fffe7960\n", QRect(-32768, -32768, 242, 430)},
        {"\"x\"=dword:00007fff\n\"y\"=dword:ffff8000\n", QRect(32767, -32768, 242, 430)},
        {"\"width\"=dword:80000000\n\"height\"=dword:ffffffff\n", QRect(30, 30, 242, 325)},
    };
    for (const auto &c : cases) {
        file.write(kHeader + c.stored);
        EXPECT_EQ(start().geometry(), c.applied) << c.stored;
        // The window writes its geometry as it ends, so this has to come before the values are
        // read back and before the next case overwrites the file.
        finish();
        // Opened anew for each case, after the window has ended, so that it reads what was saved
        // for this case.
        UserRegistry hkcu(store);
        ASSERT_TRUE(hkcu.openKey(Settings::kProgramKey, false));
        const QRect written(*hkcu.readInteger(QStringLiteral("x")), *hkcu.readInteger(QStringLiteral("y")),
                            *hkcu.readInteger(QStringLiteral("width")), *hkcu.readInteger(QStringLiteral("height")));
        EXPECT_EQ(written, c.applied) << c.stored;
    }
}

TEST_F(MainWindow, TreatsDirectValuesOfAnotherTypeAsMissing)
{
    file.write(kHeader + "\"x\"=\"100\"\n\"y\"=dword:00000050\n\"width\"=hex:01,02\n\"height\"=dword:000001f4\n");
    // The text for x and the bytes for width do not count as numbers, so x falls back to 30 and
    // width to its default, raised to 242. The valid neighbours still apply: 50 is 80 and 1f4 is
    // 500.
    EXPECT_EQ(start().geometry(), QRect(30, 80, 242, 500));
}

TEST_F(MainWindow, StartsWithDefaultsFromAGarbageStoreAndKeepsTheGarbage)
{
    file.write("\x01\x02\x03 this is not a settings file\n\xff\xfe\n");
    EXPECT_EQ(start().geometry(), QRect(30, 30, 242, 430));
    finish();
    const QFileInfo info(file.path());
    // The unreadable file is kept under a new name in the same folder, and a fresh settings file
    // takes its place.
    EXPECT_EQ(info.dir().entryList({QStringLiteral("user.reg.bad-*")}, QDir::Files).size(), 1);
    EXPECT_TRUE(file.contents().contains("\"x\"=dword:0000001e\n"));
}

TEST_F(MainWindow, FirstRestoreShowsTheWindowOnceAndDetaches)
{
    TfrmMain &w = start();
    Application::instance()->restore();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(w.geometry(), QRect(30, 30, 242, 430));
    auto *pages = control<QTabWidget>("pgcSelector");
    // Moves away from the page that start-up selects, so that a repeated first show would give
    // itself away by changing the page.
    pages->setCurrentWidget(control("tbsAbout"));
    EXPECT_EQ(control<QLabel>("lblProgramName")->text(), QStringLiteral("Typorama 1.3"));
    EXPECT_EQ(control<QLabel>("lblReleaseDate")->text(), QStringLiteral("November 24, 1999"));
    w.showMinimized();
    Application::instance()->restore();
    EXPECT_EQ(pages->currentWidget(), control("tbsAbout")) << "a later restore runs no first show";
}

TEST_F(MainWindow, MinimisingGoesToTheTrayOnlyWithMinimizeToTray)
{
    TfrmMain &w = start();
    auto *icon = window->findChild<QSystemTrayIcon *>(QStringLiteral("RxTrayIcon"));
    QAction *open = window->findChild<QAction *>(QStringLiteral("pitOpenApp"));
    EXPECT_TRUE(icon->isVisible()) << "start-up goes to the tray";
    open->trigger();
    EXPECT_FALSE(icon->isVisible()) << "Open deactivates the icon";
    EXPECT_TRUE(w.isVisible());
    w.showMinimized();
    EXPECT_TRUE(icon->isVisible());
    // Opened again so that the second minimising starts from a shown window with the icon off.
    // Otherwise the icon's state would say nothing about the check box.
    open->trigger();
    control<QCheckBox>("ckbTray")->setChecked(false);
    w.showMinimized();
    EXPECT_FALSE(icon->isVisible()) << "with Minimize to tray off the program stays in the taskbar";
    EXPECT_TRUE(w.isMinimized());
}

TEST_F(MainWindow, WithoutAWindowManagerTheWindowOpensFullySetUp)
{
    const struct {
        const char *what;
        QByteArray stored;
    } cases[] = {{"a first start", ""}, {"an active icon stored", "\"RxTrayIcon_Active\"=dword:00000001\n"}};
    for (const auto &c : cases) {
        file.write(kHeader + c.stored);
        // Set before the window is built, as the decision between tray and open window is made
        // during start-up.
        windows.windowManager = false;
        // Returns without waiting for the catalogue, so the checks below see the window as
        // start-up itself leaves it.
        TfrmMain &w = startBuilding(counting, faces);
        EXPECT_TRUE(w.isVisible()) << c.what;
        EXPECT_FALSE(w.isMinimized()) << c.what;
        EXPECT_EQ(control<OwnerDrawListBox>("ltbFonts")->listStyle(), OwnerDrawListBox::Style::OwnerDrawVariable)
            << c.what << ": the first show drew the list in its own faces";
        EXPECT_FALSE(control("pnlSample")->isVisible()) << c.what;
        EXPECT_FALSE(window->findChild<QSystemTrayIcon *>(QStringLiteral("RxTrayIcon"))->isVisible()) << c.what;
        // Looks again after more than a second, so that something that hides the window or brings
        // up the icon later is caught as well.
        QTest::qWait(1200); // a tray watch later
        EXPECT_TRUE(w.isVisible() && !w.isMinimized()) << c.what;
        finish();
    }
}

// The catalogue comes from a thread of its own, through the event loop: a window opened before it
// came shows at once, and its rows, with the first family selected, once it comes.
TEST_F(MainWindow, AWindowOpenedBeforeTheCatalogueCameShowsItsRowsWhenItComes)
{
    TfrmMain &w = startBuilding(counting, faces);
    auto *list = control<OwnerDrawListBox>("ltbFonts");
    Application::instance()->restore();
    EXPECT_TRUE(w.isVisible());
    // The event loop has not run since the window was built, so the catalogue cannot have been
    // delivered yet, however fast its thread was.
    EXPECT_FALSE(parts->library.hasCatalogue());
    EXPECT_EQ(list->count(), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return parts->library.hasCatalogue(); }, 60000));
    ASSERT_GT(fontList().size(), 10);
    EXPECT_EQ(list->count(), fontList().size());
    EXPECT_EQ(list->currentRow(), 0);
    // Lets the pending layout and painting happen before the rows are measured and grabbed.
    QCoreApplication::processEvents();
    const QImage rows = list->viewport()->grab().toImage();
    // The first row is selected and may have a dark highlight behind it, so dark pixels prove
    // drawn text only in an unselected row.
    const QRect second = list->visualRect(list->model()->index(1, 0));
    ASSERT_FALSE(second.isEmpty());
    const QImage secondRow = rows.copy(second);
    bool inked = false;
    // Looks for a single dark pixel, with a lightness below 100 on a scale up to 255, and leaves
    // both loops at the first one. An empty row on a light background has none.
    for (int y = 0; y < secondRow.height() && !inked; ++y) {
        for (int x = 0; x < secondRow.width() && !inked; ++x)
            inked = secondRow.pixelColor(x, y).lightness() < 100;
    }
    EXPECT_TRUE(inked) << "the second family's name is drawn";
}

TEST_F(MainWindow, AStoredActiveIconIsActiveFromTheStart)
{
    file.write(kHeader + "\"RxTrayIcon_Active\"=dword:00000001\n");
    start();
    EXPECT_TRUE(window->findChild<QSystemTrayIcon *>(QStringLiteral("RxTrayIcon"))->isVisible());
    EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
}

TEST_F(MainWindow, EmptyFontCollectionGivesAnEmptyListWithoutSelection)
{
    // Calls the base class's start because this test needs its own faces. The fixture's fixed
    // source holds none unless a test fills it.
    MainWindowFixture::start(store, fixedFaces);
    EXPECT_EQ(control<OwnerDrawListBox>("ltbFonts")->count(), 0);
    EXPECT_EQ(control<OwnerDrawListBox>("ltbFonts")->currentRow(), -1);
    EXPECT_TRUE(fontList().isEmpty());
}

TEST_F(MainWindow, HasTheDesignedControlTree)
{
    start();
    // The class is checked with inherits, so an entry may name a base class: the font list is an
    // OwnerDrawListBox but is listed as a QListView. The parent has to match exactly.
    const struct {
        const char *name;
        const char *parent;
        const char *className;
    } tree[] = {
        {"pnlWindow", "clientArea", "QWidget"},           {"stbMain", "clientArea", "QStatusBar"},
        {"pnlListBox", "tbsSelector", "Panel"},           {"ltbFonts", "pnlListBox", "QListView"},
        {"splSelector", "tbsSelector", "Splitter"},       {"pnlSample", "tbsSelector", "Panel"},
        {"memSample", "pnlSample", "QPlainTextEdit"},     {"pnlStyles", "pnlSample", "QWidget"},
        {"tbbBold", "pnlStyles", "QToolButton"},          {"tbbChangeText", "pnlStyles", "QToolButton"},
        {"lblFaceName", "tbsInformation", "QLabel"},      {"cmbScripts", "tbsInformation", "QComboBox"},
        {"pnlChar", "tbsInformation", "Panel"},           {"lblCurrentChar", "pnlChar", "QLabel"},
        {"scbChar", "tbsInformation", "QScrollBar"},      {"grbSelector", "scbOptionsContent", "QGroupBox"},
        {"robCustom", "grbSelector", "QRadioButton"},     {"cmbSampleSize", "grbSample", "QComboBox"},
        {"colbtnSampletext", "grbSample", "ColorButton"}, {"ckbEnableAbout", "grbOther", "QCheckBox"},
        {"pnlAboutTop", "tbsAbout", "QWidget"},           {"urlEmail", "pnlAboutTop", "UrlLabel"},
        {"tbbOpenHelp", "pnlAboutTop", "QToolButton"},    {"Label12", "scbAboutDownContent", "QLabel"},
    };
    for (const auto &c : tree) {
        QWidget *w = control(c.name);
        // Stops here with the control's name when it is missing, since the next lines use the
        // pointer.
        ASSERT_TRUE(w) << c.name;
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.parent)) << c.name;
        EXPECT_TRUE(w->inherits(c.className)) << c.name;
    }
    auto *pages = control<QTabWidget>("pgcSelector");
    EXPECT_EQ(pages->tabPosition(), QTabWidget::South);
    // The spaces around the captions are part of the text and are compared as well.
    const QStringList captions = {" Fonts ", " Information ", " Options ", " About "};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pages->tabText(i), captions[i]);
    EXPECT_EQ(control("pnlChar")->geometry(), QRect(8, 184, 140, 81));
    EXPECT_EQ(control<QScrollBar>("scbCharSize")->value(), 72);
    EXPECT_EQ(control<QScrollBar>("scbChar")->value(), 65);
    EXPECT_EQ(control<QComboBox>("cmbSelectorSize")->currentText(), QStringLiteral("14"));
    EXPECT_EQ(control<QComboBox>("cmbSampleSize")->count(), 16);
    EXPECT_EQ(control("splSelector")->statusTip(), QStringLiteral("Drag to resize height of sample window."));
    EXPECT_EQ(window->statusTip(), QStringLiteral("For Help, press F1"));
    EXPECT_EQ(control("pnlSample")->height(), 85);
    EXPECT_EQ(control("ltbFonts")->pos(), QPoint(5, 5)) << "inside the panel's border and bevel";
}

TEST_F(MainWindow, TheKeyboardReachesEveryControlTheUserSets)
{
    start();
    // Tab focus is one bit of the policy, so the test accepts stronger policies too, such as those
    // that also take focus by click or wheel.
    for (const char *name :
         {"ltbFonts",        "memSample",     "tbbBold",          "tbbChangeText",        "cmbFullNames",
          "cmbScripts",      "scbCharSize",   "scbChar",          "robStandard",          "robCustom",
          "cmbSelectorSize", "cmbSampleSize", "colbtnSampletext", "ckbSampleHorizScroll", "ckbTopMost",
          "ckbTray",         "ckbStatusbar",  "ckbEnableAbout",   "urlHomepage",          "urlEmail",
          "tbbOpenHelp"})
        EXPECT_TRUE(control(name)->focusPolicy() & Qt::TabFocus) << name;
}

TEST_F(MainWindow, EveryControlTellsScreenReadersWhatItIs)
{
    start();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Unnamed widgets are skipped as well, since Qt builds helpers of its own into compound
        // controls, and these carry no name from the design.
        if (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty())
            continue; // only the controls that the keyboard reaches
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(a) << qPrintable(w->objectName());
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << qPrintable(w->objectName());
    }
    for (QAction *a : window->findChildren<QAction *>()) {
        // Separators have no caption to read out, so they are left aside.
        if (!a->isSeparator() && !a->objectName().isEmpty()) {
            EXPECT_FALSE(a->text().isEmpty()) << qPrintable(a->objectName());
        }
    }
}

// Catches the links that the program asks the desktop to open.
// Catches the links the program opens, on a desktop that can open links (xdg-open on PATH) or
// one that cannot.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    // Saves PATH in the initialiser, before the body replaces it, so that the destructor can put
    // it back. The object has to exist before the program is asked to open a link.
    explicit LinkCatcher(bool desktopOpensLinks = true) : m_path(qgetenv("PATH"))
    {
        if (desktopOpensLinks) {
            // The program only has to find an executable of this name; the script does nothing,
            // because the handlers set below receive the links.
            QFile opener(m_bin.filePath(QStringLiteral("xdg-open")));
            opener.open(QIODevice::WriteOnly);
            opener.write("#!/bin/sh\n");
            opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Replaces the whole search path instead of adding to it. An xdg-open installed on the
        // machine is then out of reach, and a desktop that cannot open links looks the same
        // everywhere.
        qputenv("PATH", QFile::encodeName(m_bin.path()));
        // Qt calls the handler by its name, so open has to remain a slot that takes a URL. Links
        // of other schemes would not be caught.
        for (const char *scheme : {"https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~LinkCatcher() override
    {
        // Qt keeps a pointer to the handler object, so the handlers have to be taken off before
        // this object goes.
        for (const char *scheme : {"https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        qputenv("PATH", m_path);
    }
    QList<QUrl> opened;

private:
    QByteArray m_path;
    QTemporaryDir m_bin;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

TEST_F(MainWindow, LinksOpenByMouseOrKeyboard)
{
    start();
    auto *homepage = control<UrlLabel>("urlHomepage");
    EXPECT_EQ(homepage->normalLook().color, QColor(0, 0, 255));
    EXPECT_FALSE(homepage->normalLook().font.underline());
    EXPECT_EQ(homepage->highlightLook().color, QColor(255, 0, 0));
    EXPECT_TRUE(homepage->highlightLook().font.underline());
    EXPECT_EQ(homepage->highlightLook().font.family(), window->font().family());
    LinkCatcher links;
    // The right button opens the link too, so this click accounts for the first of the two links
    // and the Return key for the second.
    QTest::mouseClick(control("urlHomepage"), Qt::RightButton);
    QTest::keyClick(control("urlEmail"), Qt::Key_Return);
    ASSERT_EQ(links.opened.size(), 2);
    EXPECT_EQ(links.opened[0].scheme(), QStringLiteral("https"));
    // Compared in encoded form, because the brackets, colon and spaces of the subject have to be
    // escaped for a mail program to receive them whole: %5B and %5D are the square brackets and
    // %20 is a space.
    EXPECT_EQ(links.opened[1].toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:typorama@quillfen.example?subject=%5BTPR%5D%3A%20%3Cwrite%20subject%20here%3E"));
}

TEST_F(MainWindow, LinksStaySilentWhereNothingOpensThem)
{
    start();
    // The handlers are installed here as well, so an empty list means that the program noticed the
    // lack of an opener and never handed the link to Qt.
    LinkCatcher links(false);
    QTest::mouseClick(control("urlHomepage"), Qt::LeftButton);
    EXPECT_TRUE(links.opened.isEmpty()) << "no toolkit dialog or message, only the program's one line";
}

TEST_F(MainWindow, MenusHaveTheirItems)
{
    start();
    auto *text = control<QMenu>("pomText");
    QStringList captions;
    // Writes each separator as a dash, so one comparison covers the items, their order and their
    // grouping. A double ampersand in a caption shows as a single one, while a single one marks
    // the shortcut letter.
    for (QAction *a : text->actions())
        captions.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions, (QStringList{"Alphabet Lower-case", "Alphabet Upper-case", "Alphabet Upper && Lower", "Numbers",
                                     "Mixed Characters", "-", "Custom Text"}));
    auto *custom = window->findChild<QAction *>(QStringLiteral("pitCustom"));
    auto *mixed = window->findChild<QAction *>(QStringLiteral("pitMixed"));
    ASSERT_TRUE(custom && mixed);
    EXPECT_FALSE(custom->isEnabled()) << "Custom Text cannot be picked";
    EXPECT_TRUE(mixed->isChecked());
    // A disabled action can still be checked from code, which is how the program can show custom
    // text as the current choice. Checking it clears the other preset.
    custom->setChecked(true);
    EXPECT_FALSE(mixed->isChecked()) << "the presets exclude each other";

    auto *tray = control<QMenu>("pomTray");
    captions.clear();
    for (QAction *a : tray->actions())
        captions.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(captions, (QStringList{"&Open", "QuickView", "-", "E&xit"}));
    EXPECT_TRUE(tray->actions().first()->font().bold());
    auto *list = control<QMenu>("pomList");
    EXPECT_EQ(list->actions()[0]->statusTip(), QStringLiteral("Open standard Windows 95 fontsample."));
    EXPECT_FALSE(list->actions()[0]->icon().isNull());
}

TEST_F(MainWindow, ExitClosesTheWindow)
{
    TfrmMain &w = start();
    Application::instance()->restore();
    w.findChild<QAction *>(QStringLiteral("pitExitApp"))->trigger();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindow, HelpContextsFollowThePages)
{
    start();
    // Each case names a control, the widget that supplies help on its behalf and that widget's
    // context number. The list and the sample text both get 20 from their page, while the status
    // bar gets 70 from the window itself.
    const struct {
        const char *focus;
        const char *carrier;
        int context;
    } cases[] = {
        {"ltbFonts", "tbsSelector", 20}, {"memSample", "tbsSelector", 20}, {"scbChar", "tbsInformation", 30},
        {"ckbTray", "scbOptions", 40},   {"tbbOpenHelp", "tbsAbout", 50},  {"stbMain", "frmMain", 70},
    };
    for (const auto &c : cases) {
        const QWidget *carrier = ContextHelp::carrier(c.focus == QLatin1String("frmMain") ? window : control(c.focus));
        ASSERT_TRUE(carrier) << c.focus;
        EXPECT_EQ(carrier->objectName(), QString::fromLatin1(c.carrier)) << c.focus;
        EXPECT_EQ(ContextHelp::helpContext(carrier), c.context) << c.focus;
    }
    EXPECT_EQ(ContextHelp::carrier(control<QTabWidget>("pgcSelector")->tabBar()), window)
        << "the page tabs take the window's help";
}

TEST_F(MainWindow, F1ShowsTheHelpTopicOfTheFocusedControl)
{
    TfrmMain &w = start();
    Application::instance()->restore();
    // Keyboard focus takes effect only in the active window, so the window is made active before
    // the list gets the focus and the key.
    QApplication::setActiveWindow(&w);
    auto *list = control("ltbFonts");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F1);
    QWidget *popup = nullptr;
    // The pop-up is a window of its own and not a child of the main window, so it is looked for
    // among the top-level widgets. Hidden ones do not count.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("contextHelp") && top->isVisible())
            popup = top;
    }
    ASSERT_TRUE(popup) << "a help pop-up is shown";
    EXPECT_EQ(popup->pos(), ContextHelp::carrier(list)->mapToGlobal(QPoint(0, 0)))
        << "at the top-left corner of the control that carries the help context";
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
}

// A screen reader clicks a control where it is reported to show; one that the Options page's
// scroll area has scrolled out of view is reported off screen, and comes back when scrolled in.
TEST_F(MainWindow, OptionsScrolledOutOfViewAreOffScreen)
{
    TfrmMain &w = start();
    Application::instance()->restore();
    w.resize(242, 300);
    control<QTabWidget>("pgcSelector")->setCurrentWidget(control("tbsOptions"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QScrollBar *scroll = control<QScrollArea>("scbOptions")->verticalScrollBar();
    // Without anything to scroll, no option could leave the view, and the checks below would test
    // nothing.
    ASSERT_GT(scroll->maximum(), 0) << "the options do not fit";
    // Asks for the state afresh at each call, since it changes with the scroll position.
    const auto offScreen = [&](const char *name) {
        return QAccessible::queryAccessibleInterface(control(name))->state().offscreen;
    };
    // The first and the last option swap places: at the top only the first is in view, at the
    // bottom only the last.
    scroll->setValue(0);
    EXPECT_FALSE(offScreen("robStandard"));
    EXPECT_TRUE(offScreen("ckbEnableAbout"));
    scroll->setValue(scroll->maximum());
    EXPECT_TRUE(offScreen("robStandard"));
    EXPECT_FALSE(offScreen("ckbEnableAbout"));

    QAccessibleInterface *about = QAccessible::queryAccessibleInterface(control("ckbEnableAbout"));
    EXPECT_EQ(about->role(), QAccessible::CheckBox);
    EXPECT_EQ(about->text(QAccessible::Name), QStringLiteral("Show About tab"));
    EXPECT_TRUE(about->state().checked);
    // Toggles the box through the accessibility interface, as a screen reader does, and the check
    // below shows that the real control follows.
    about->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(control<QCheckBox>("ckbEnableAbout")->isChecked());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control("robCustom"))->role(), QAccessible::RadioButton);
}

// Every line of every topic shows: the pop-up is as high as its text needs at the width it has.
TEST_F(MainWindow, AHelpPopupShowsItsWholeTopic)
{
    start();
    const QString path = HelpFile::locate(QCoreApplication::applicationDirPath());
    // Covers the contexts that the controls carry, and 0 as well, which none of the controls
    // tested above has.
    for (int context : {0, 20, 30, 40, 50, 70}) {
        auto *popup = qobject_cast<QLabel *>(ContextHelp::showPopup(path, context, QPoint(0, 0)));
        ASSERT_TRUE(popup) << context;
        // The text wraps, so the height it needs depends on the width the pop-up was given; a
        // lower pop-up would cut off the last lines.
        EXPECT_GE(popup->height(), popup->heightForWidth(popup->width())) << context;
        EXPECT_LE(popup->width(), 360) << context;
        popup->close();
    }
}

// The user's own minimising and restoring of the open window raise each event once.
TEST_F(MainWindow, MinimisingAndRestoringRaiseTheirEventsOnce)
{
    TfrmMain &w = start();
    Application::instance()->restore();
    // The spies are set up after the first restore, so the signal from opening the window is not
    // counted.
    QSignalSpy minimized(Application::instance(), &Application::minimized);
    QSignalSpy restored(Application::instance(), &Application::restored);
    // Changes only the minimised flag and keeps the others, as a window manager does, without
    // going through the application's own restore.
    w.setWindowState(w.windowState() | Qt::WindowMinimized);
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    EXPECT_EQ(minimized.count(), 1);
    EXPECT_EQ(restored.count(), 1);
}

} // namespace

#include "MainWindowTest.moc"
