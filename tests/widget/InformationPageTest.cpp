#include "app/tprfrm.h"
#include "platform/Application.h"
#include "platform/FontconfigFaceSource.h"
#include "platform/OwnerDrawListBox.h"
#include "platform/Panel.h"
#include "platform/RegistryStore.h"
#include "tests/support/FakeFaceSource.h"
#include "tests/support/ShownWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class InformationPage : public ShownWindow
{
protected:
    void SetUp() override { ShownWindow::SetUp(); }
    void showFace(const QString &face)
    {
        auto *list = control<OwnerDrawListBox>("ltbFonts");
        list->setCurrentItem(list->findItems(face, Qt::MatchExactly).value(0));
        auto *pages = control<QTabWidget>("pgcSelector");
        pages->setCurrentWidget(control("tbsSelector"));
        pages->setCurrentWidget(control("tbsInformation"));
    }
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
    EXPECT_EQ(control<QComboBox>("cmbScripts")->itemData(0).toInt(), 204);
    showFace(QStringLiteral("Tpr Bitmap"));
    EXPECT_EQ(entries("cmbFullNames"), QStringList{"No info"});
}

TEST_F(InformationPage, StacksTheControlsUnderTheFaceName)
{
    showFace(QStringLiteral("Tpr Sans"));
    const int name = control("lblFaceName")->height();
    const int label = control("lblFullNames")->height();
    const int list = control("cmbFullNames")->height();
    const int bar = control("scbCharSize")->height();
    EXPECT_EQ(control("lblFaceNameSerif")->y(), 8 + name + 2);
    const int line = 8 + name + 2 + control("lblFaceNameSerif")->height() + 8;
    EXPECT_EQ(control("bvlTopLine")->y(), line);
    EXPECT_EQ(control("lblFullNames")->y(), line + 8);
    EXPECT_EQ(control("cmbFullNames")->y(), line + 8 + label + 3);
    EXPECT_EQ(control("pnlChar")->y(), line + 8 + 3 * (label + 3) + 2 * (list + 8) + bar + 5);
}

TEST_F(InformationPage, ThePanelTakesTheWidthAndTheHeightThePageLeaves)
{
    showFace(QStringLiteral("Tpr Sans"));
    QWidget *page = control("tbsInformation");
    const auto check = [&] {
        QWidget *panel = control("pnlChar");
        EXPECT_EQ(panel->width(), page->width() - 16);
        for (const char *name : {"cmbFullNames", "cmbScripts", "scbCharSize", "scbChar"})
            EXPECT_EQ(control(name)->width(), panel->width()) << name;
        QWidget *label = control("lblChar");
        EXPECT_EQ(label->y() + label->height(), page->height() - 8);
        EXPECT_EQ(control("scbChar")->y(), panel->y() + panel->height() + 5);
        QWidget *corner = control("lblCurrentChar");
        EXPECT_EQ(corner->x() + corner->width(), panel->width() - 2);
        EXPECT_EQ(corner->y() + corner->height(), panel->height());
    };
    check();
    window.resize(window.width() + 80, window.height() + 60);
    QCoreApplication::processEvents();
    check();
}

TEST_F(InformationPage, ShowsTheCharacterOfTheCodeAndItsSize)
{
    showFace(QStringLiteral("Tpr Sans"));
    EXPECT_EQ(shownCharacter(), QStringLiteral("A"));
    EXPECT_EQ(control<QLabel>("lblCurrentChar")->text(), QStringLiteral("ASCII: #65"));
    EXPECT_EQ(control<QLabel>("lblCurrentSize")->text(), QStringLiteral("72 points"));
    control<QScrollBar>("scbChar")->setValue(0);
    EXPECT_TRUE(shownCharacter().isEmpty());
    EXPECT_EQ(control<QLabel>("lblCurrentChar")->text(), QStringLiteral("ASCII: #0"));
    control<QScrollBar>("scbCharSize")->setValue(144);
    EXPECT_EQ(control<QLabel>("lblCurrentSize")->text(), QStringLiteral("144 points"));
    EXPECT_EQ(control<Panel>("pnlChar")->font().pixelSize(), 192);
    EXPECT_EQ(control<Panel>("pnlChar")->font().family(), QStringLiteral("Tpr Sans"));
}

TEST_F(InformationPage, AChosenScriptShowsItsCodePageAndStaysForOtherFaces)
{
    showFace(QStringLiteral("Tpr Cyrillic Greek"));
    control<QScrollBar>("scbChar")->setValue(192);
    EXPECT_EQ(shownCharacter(), QStringLiteral("\u00C0")) << "the default character set until a script is chosen";
    chooseScript(QStringLiteral("Cyrillic"));
    EXPECT_EQ(shownCharacter(), QStringLiteral("\u0410"));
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
    EXPECT_EQ(shownCharacter(), QStringLiteral("\uF041"));
}

TEST(InformationPageEmpty, NoSelectionLeavesThePageAsItWas)
{
    TempStore file;
    RegistryStore store(file.path());
    const FakeFaceSource none;
    TfrmMain window(store, none);
    Application::instance()->restore();
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("pgcSelector"));
    pages->setCurrentIndex(1);
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lblFaceName"))->text(), QStringLiteral("FaceName"));
    EXPECT_EQ(window.findChild<QWidget *>(QStringLiteral("pnlChar"))->geometry(), QRect(8, 184, 140, 81));
}

} // namespace
