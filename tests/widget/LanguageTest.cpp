// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/fonts/FontInstaller.h"
#include "fontview/FontFaces.h"
#include "fontview/InstallBar.h"
#include "fontview/PrintWindow.h"
#include "fontview/SampleSheet.h"
#include "platform/FreeTypeFontFiles.h"
#include "tests/support/ShownWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The run's language, as its CTest entry sets it: German under LANGUAGE=de, else English.
bool german()
{
    // The comparison is exact: "de_DE", "de:en" or an unset variable all count as English here, so
    // a German run has to set LANGUAGE to "de" and nothing more.
    return qEnvironmentVariable("LANGUAGE") == QStringLiteral("de");
}

// A text in the run's language.
QString expected(const char *english, const char *germanText)
{
    // The literals hold umlauts and typographic quotes as UTF-8 bytes; read as Latin-1, "Über"
    // would come out as five characters and match nothing.
    return QString::fromUtf8(german() ? germanText : english);
}

QString fixture(const char *name)
{
    return TestEnvironment::fixtureFontsFolder() + u'/' + QString::fromLatin1(name);
}

using LanguageOfTheWindow = ShownWindow;

TEST_F(LanguageOfTheWindow, EveryPageAndTheStatusBar)
{
    auto *pages = control<QTabWidget>("pgcSelector");
    // The blanks around the words belong to the tab texts and are compared too. Rows stand in tab
    // order, as the loop pairs row i with tab i; a missing tab gives an empty text and fails its
    // row without a crash.
    const char *tabs[][2] = {{" Fonts ", " Schriften "},
                             {" Information ", " Information "},
                             {" Options ", " Optionen "},
                             {" About ", " Über "}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pages->tabText(i), expected(tabs[i][0], tabs[i][1]));
    // Each row brings its own reader, because the text sits in a different property from control
    // to control; one control may have several rows, as tbbChangeText does for its accessible name
    // and its tool tip. The casts are unchecked, so a row must name a control of the class its
    // reader casts to. An "&" marks the access key and must match as well: "Zei&chen" answers to
    // Alt+C, "&Vollständige Namen" to Alt+V.
    const struct {
        const char *control;
        std::function<QString(QWidget *)> text;
        const char *english;
        const char *german;
    } cases[] = {
        {"edtFilter", [](QWidget *w) { return static_cast<QLineEdit *>(w)->placeholderText(); }, "Filter", "Filter"},
        {"tbbChangeText", [](QWidget *w) { return w->accessibleName(); }, "Change Text", "Text ändern"},
        {"tbbChangeText", [](QWidget *w) { return w->toolTip(); }, "Change Text", "Text ändern"},
        {"tbbBold", [](QWidget *w) { return w->toolTip(); }, "Bold text.", "Fett."},
        {"lblFullNames", [](QWidget *w) { return static_cast<QLabel *>(w)->text(); }, "&Full Names",
         "&Vollständige Namen"},
        {"lblChar", [](QWidget *w) { return static_cast<QLabel *>(w)->text(); }, "&Character", "Zei&chen"},
        {"grbSelector", [](QWidget *w) { return static_cast<QGroupBox *>(w)->title(); }, " Draw &Selector using ",
         " &Liste zeichnen in "},
        {"ckbTopMost", [](QWidget *w) { return static_cast<QCheckBox *>(w)->text(); }, "Show window on Top",
         "Fenster im Vordergrund"},
        {"ckbTopMost", [](QWidget *w) { return w->statusTip(); }, "Keep this window above *all* other windows.",
         "Dieses Fenster über *allen* anderen Fenstern halten."},
        {"tbbOpenHelp", [](QWidget *w) { return static_cast<QToolButton *>(w)->text(); }, "Open &Help File",
         "&Hilfe öffnen"},
        {"stbMainPanel", [](QWidget *w) { return static_cast<QLabel *>(w)->text(); }, "For Help, press F1",
         "Hilfe mit F1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.text(control(c.control)), expected(c.english, c.german)) << c.control;
    // Under the C locale the picture of the English words stays; in German the words are text.
    EXPECT_EQ(control<QToolButton>("tbbChangeText")->text(), german() ? QStringLiteral("Text ändern") : QString());
}

TEST_F(LanguageOfTheWindow, TheInformationPageAndTheAboutPageAsTheyAreEntered)
{
    auto *pages = control<QTabWidget>("pgcSelector");
    // The page is made current before its texts are read, since the test is about what a page
    // shows once it has been entered.
    pages->setCurrentWidget(control("tbsInformation"));
    EXPECT_EQ(control<QLabel>("lblCurrentSize")->text(), expected("72 points", "72 Punkt"));
    // The first family of the fixtures writes Western European languages.
    EXPECT_EQ(control<QComboBox>("cmbScripts")->itemText(0), expected("Western", "Westlich"));
    pages->setCurrentWidget(control("tbsAbout"));
    // The date in the locale's way; "November 24, 1999" as it always read under the C locale.
    EXPECT_EQ(control<QLabel>("lblReleaseDate")->text(), expected("November 24, 1999", "24. November 1999"));
    EXPECT_EQ(control<QLabel>("lblWebPage")->text(), expected("Homepage:", "Homepage:"));
    EXPECT_EQ(control<QLabel>("Label1")->text(), expected("Special thanks to:", "Besonderer Dank an:"));
}

TEST_F(LanguageOfTheWindow, TheTrayMenu)
{
    const QList<QAction *> items = control<QMenu>("pomTray")->actions();
    // An assertion rather than an expectation: the lines below index up to items[3], which a
    // shorter menu would not have. The entry at index 2 is counted, but its text is not compared.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0]->text(), expected("&Open", "Ö&ffnen"));
    // The same in both languages, hence no pair of texts.
    EXPECT_EQ(items[1]->text(), QStringLiteral("QuickView"));
    EXPECT_EQ(items[3]->text(), expected("E&xit", "&Beenden"));
}

// Qt's own texts come from the system's translation of Qt, as in the boxes the program asks with.
TEST(LanguageOfQt, TheBoxesButtons)
{
    // The box is never shown; its constructor already makes the two buttons, so button() finds
    // both. Title and question are not compared and stay untranslated.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Remove Font"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), expected("&Yes", "&Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), expected("&No", "&Nein"));
}

TEST(LanguageOfFontview, ItsWindowsAndItsErrors)
{
    QString error;
    EXPECT_FALSE(FontFaces::open(QStringLiteral("/nonexistent/font.ttf"), &error));
    // The quotation marks change with the language too: “…” in English, „…“ in German.
    EXPECT_EQ(error, expected("The file “/nonexistent/font.ttf” does not exist.",
                              "Die Datei „/nonexistent/font.ttf“ existiert nicht."));
    const std::unique_ptr<FontFaces> faces = FontFaces::open(fixture("TprSans-Regular.ttf"), &error);
    // Stops the test here on failure, as the next line dereferences faces.
    ASSERT_TRUE(faces);
    const SampleSheet sheet(*faces, fixture("TprSans-Regular.ttf"));
    PrintWindow asking(sheet, QStringLiteral("Tpr Sans"));
    // The dash differs as well: a hyphen in English, an en dash in German.
    EXPECT_EQ(asking.windowTitle(), expected("Print Tpr Sans - Font Viewer", "Tpr Sans drucken – Schriftbetrachter"));
    QStringList buttons;
    for (const QPushButton *button : asking.findChildren<QPushButton *>())
        buttons.append(button->text());
    // Sorting frees the check from the order in which the window made its buttons. QStringList
    // sorts by character code, where "&" comes before the letters, so the lists below put "&Print"
    // ahead of "Cancel".
    buttons.sort();
    const QStringList english{"&Print", "Cancel", "Close"};
    const QStringList inGerman{"&Drucken", "Abbrechen", "Schließen"};
    // Whole lists are compared, so a button too many or too few fails as a wrong text does.
    EXPECT_EQ(buttons, german() ? inGerman : english);
    const FreeTypeFontFiles fontFiles;
    const FontInstaller installer(fontFiles, QStringLiteral("/tmp"));
    const InstallBar bar(installer, fixture("TprSans-Regular.ttf"), faces->bytes());
    // Without a name, findChild settles for a single QLabel of the bar; a second label there could
    // become the one compared. The same goes for the button below.
    EXPECT_EQ(bar.findChild<QLabel *>()->text(),
              expected("This font is not installed.", "Diese Schrift ist nicht installiert."));
    EXPECT_EQ(bar.findChild<QPushButton *>()->text(), expected("&Install", "&Installieren"));
}

} // namespace
