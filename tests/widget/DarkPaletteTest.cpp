// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/MainWindowFixture.h"
#include "widgets/Application.h"
#include "widgets/ColorButton.h"
#include "widgets/Contrast.h"
#include "widgets/UrlLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The dark palette that programs commonly give Qt's Fusion style.
QPalette fusionDark()
{
    QPalette dark;
    const QColor window(53, 53, 53);
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase, QPalette::ToolTipText})
        dark.setColor(role, window);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipBase})
        dark.setColor(role, Qt::white);
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Dark, QColor(35, 35, 35));
    dark.setColor(QPalette::Shadow, QColor(20, 20, 20));
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(35, 35, 35));
    dark.setColor(QPalette::PlaceholderText, QColor(127, 127, 127));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return dark;
}

// A colour scheme of qt6ct's, as it gives it to Qt: the colours of the roles in their order.
QPalette qt6ctScheme(const QString &name)
{
    QFile file(QStringLiteral("/usr/share/qt6ct/colors/%1.conf").arg(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "qt6ct is installed by the set-up";
    QPalette scheme;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> pair = line.split('=');
        const auto group = pair.value(0) == "active_colors"     ? QPalette::Active
                           : pair.value(0) == "inactive_colors" ? QPalette::Inactive
                           : pair.value(0) == "disabled_colors" ? QPalette::Disabled
                                                                : QPalette::NColorGroups;
        if (group == QPalette::NColorGroups)
            continue;
        const QList<QByteArray> colours = pair.value(1).split(',');
        for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role)
            scheme.setColor(group, QPalette::ColorRole(role), QColor(QString::fromLatin1(colours[role].trimmed())));
    }
    return scheme;
}

// The main window made under a palette, which the application has until the test ends.
class UnderPalette : public MainWindowFixture
{
protected:
    void under(const QPalette &palette)
    {
        QApplication::setPalette(palette);
        start();
        Application::instance()->restore();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    void TearDown() override
    {
        finish();
        QApplication::setPalette(m_before);
    }
    void enter(const char *page) { control<QTabWidget>("pgcSelector")->setCurrentWidget(control(page)); }
    // The colour a control's text stands on: its own background where it fills one, else that of
    // the nearest control that does, else that of the tab's page as the style draws it.
    QColor background(const QWidget *text)
    {
        for (const QWidget *w = text; w; w = w->parentWidget()) {
            if (w->autoFillBackground())
                return w->palette().color(w->backgroundRole());
            if (w->parentWidget() && w->parentWidget()->parentWidget() == control<QTabWidget>("pgcSelector"))
                return m_page;
        }
        return {};
    }
    // Taken from the screen while the About page shows: its top right corner, where nothing but the
    // page shows.
    QColor pageColour()
    {
        auto *tabs = control<QTabWidget>("pgcSelector");
        QWidget *about = control("tbsAbout");
        tabs->setCurrentWidget(about);
        const QPoint corner = about->mapTo(tabs, QPoint(about->width() - 4, 3));
        return tabs->grab().toImage().pixelColor(corner);
    }
    // The ink of a picture: its most opaque pixel's colour.
    static QColor ink(const QIcon &icon, QSize size)
    {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        QColor most(Qt::transparent);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() > most.alpha())
                    most = pixel;
            }
        }
        return most;
    }

    QColor m_page; // the colour of the tabs' pages

private:
    QPalette m_before = QApplication::palette();
};

TEST_F(UnderPalette, EveryTextReadsUnderDarkPalettes)
{
    const struct {
        const char *name;
        QPalette palette;
    } palettes[] = {{"Fusion's dark palette", fusionDark()}, {"qt6ct's darker scheme", qt6ctScheme("darker")}};
    for (const auto &p : palettes) {
        SCOPED_TRACE(p.name);
        under(p.palette);
        m_page = pageColour();
        EXPECT_NE(m_page, control("tbsAbout")->palette().color(QPalette::Window)) << "Fusion's own page colour";
        control<QRadioButton>("robStandard")->setChecked(true);
        int texts = 0;
        for (const char *page : {"tbsInformation", "tbsOptions", "tbsAbout", "tbsSelector"}) {
            enter(page);
            for (const auto *text : control(page)->findChildren<QWidget *>()) {
                // A disabled control's text is dimmed on purpose, as contrast rules allow for it.
                if (!text->isVisible() || !text->isEnabled() ||
                    !(qobject_cast<const QLabel *>(text) || qobject_cast<const QAbstractButton *>(text)))
                    continue;
                ++texts;
                const QColor ink = text->palette().color(text->foregroundRole());
                EXPECT_GE(Contrast::ratio(ink, background(text)), Contrast::kLeastForText)
                    << page << " " << text->objectName().toStdString();
            }
        }

        EXPECT_GT(texts, 30) << "the labels, check boxes, radio buttons and buttons of every page";

        auto *sample = control<QPlainTextEdit>("memSample");
        EXPECT_EQ(control<ColorButton>("colbtnSampletext")->color(), 0) << "the stored colour stays black";
        const QPalette sampleColours = sample->palette();
        EXPECT_GE(Contrast::ratio(sampleColours.color(QPalette::Text), sampleColours.color(QPalette::Base)),
                  Contrast::kLeastForText);

        for (const char *name : {"tbbBold", "tbbItalic", "tbbUnderline", "tbbChangeText"}) {
            auto *button = control<QToolButton>(name);
            EXPECT_GE(Contrast::ratio(ink(button->icon(), button->iconSize()), background(button)),
                      Contrast::kLeastForText)
                << name;
        }

        const QColor aboutPage = m_page;
        for (const char *name : {"urlHomepage", "urlEmail"}) {
            auto *link = control<UrlLabel>(name);
            EXPECT_GE(Contrast::ratio(link->normalLook().color, aboutPage), Contrast::kLeastForText) << name;
            EXPECT_GE(Contrast::ratio(link->highlightLook().color, aboutPage), Contrast::kLeastForText) << name;
            EXPECT_GT(link->normalLook().color.blue(), link->normalLook().color.red()) << "still a blue";
            EXPECT_GT(link->highlightLook().color.red(), link->highlightLook().color.blue()) << "and a red";
        }
        finish();
    }
}

// Under a light palette the program's own colours stand as they were chosen for it.
TEST_F(UnderPalette, TheProgramsColoursStayUnderALightPalette)
{
    under(QApplication::style()->standardPalette());
    control<QRadioButton>("robStandard")->setChecked(true);
    enter("tbsOptions");
    enter("tbsSelector");
    EXPECT_EQ(control<QPlainTextEdit>("memSample")->palette().color(QPalette::Text), QColor(Qt::black));
    for (const char *name : {"tbbBold", "tbbChangeText"}) {
        auto *button = control<QToolButton>(name);
        EXPECT_EQ(ink(button->icon(), button->iconSize()).rgb(), QColor(Qt::black).rgb()) << name;
    }
    EXPECT_EQ(control<UrlLabel>("urlHomepage")->normalLook().color, QColor(0, 0, 0xFF));
    EXPECT_EQ(control<UrlLabel>("urlHomepage")->highlightLook().color, QColor(0xFF, 0, 0));
}

// A desktop that changes its colour scheme while the program runs changes the application's
// palette: the program's colours follow, there and back.
TEST_F(UnderPalette, TheColoursFollowAPaletteThatChangesWhileTheWindowShows)
{
    under(QApplication::style()->standardPalette());
    control<QRadioButton>("robStandard")->setChecked(true);
    enter("tbsOptions");
    enter("tbsSelector");
    auto *bold = control<QToolButton>("tbbBold");
    auto *link = control<UrlLabel>("urlHomepage");
    auto *sample = control<QPlainTextEdit>("memSample");
    QApplication::setPalette(fusionDark());
    QCoreApplication::processEvents(); // the widgets hear of the change through the event loop
    enter("tbsAbout");
    const QColor page = pageColour();
    EXPECT_GE(Contrast::ratio(link->normalLook().color, page), Contrast::kLeastForText);
    EXPECT_GE(Contrast::ratio(ink(bold->icon(), bold->iconSize()), page), Contrast::kLeastForText);
    EXPECT_GE(Contrast::ratio(sample->palette().color(QPalette::Text), sample->palette().color(QPalette::Base)),
              Contrast::kLeastForText);
    enter("tbsInformation");
    auto *size = control<QLabel>("lblCurrentSize");
    EXPECT_GE(Contrast::ratio(size->palette().color(QPalette::PlaceholderText), size->palette().color(QPalette::Base)),
              Contrast::kLeastForText);

    QApplication::setPalette(QApplication::style()->standardPalette());
    QCoreApplication::processEvents();
    EXPECT_EQ(link->normalLook().color, QColor(0, 0, 0xFF));
    EXPECT_EQ(ink(bold->icon(), bold->iconSize()).rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(sample->palette().color(QPalette::Text), QColor(Qt::black));
}

// The rule itself: a colour that reads stays; on a dark background one that does not gives way to
// the fallback, or grows lighter in its own hue; on a light background nothing changes.
TEST(Contrast, ReadableColoursStayAndOthersGiveWayOnlyOnDarkBackgrounds)
{
    EXPECT_NEAR(Contrast::ratio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(Contrast::ratio(QColor(0, 0, 0xFF), QColor(53, 53, 53)), 1.4, 0.1) << "the blue link on dark grey";
    const QColor darkGrey(53, 53, 53);
    const struct {
        QColor wanted, background, fallback, given;
    } cases[] = {
        {Qt::black, Qt::white, Qt::white, Qt::black},
        {QColor(0xFF, 0xFF, 0), Qt::white, Qt::black, QColor(0xFF, 0xFF, 0)}, // a light palette's choice
        {Qt::white, darkGrey, Qt::yellow, Qt::white},
        {Qt::black, darkGrey, Qt::white, Qt::white},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Contrast::legible(c.wanted, c.background, c.fallback), c.given) << c.wanted.name().toStdString();
    const QColor blue = Contrast::legible(QColor(0, 0, 0xFF), darkGrey, QColor(42, 130, 218));
    EXPECT_GE(Contrast::ratio(blue, darkGrey), Contrast::kLeastForText) << "the fallback too dark, the blue lighter";
    EXPECT_EQ(blue.hslHue(), 240);
    EXPECT_FALSE(Contrast::isDark(Qt::white));
    EXPECT_TRUE(Contrast::isDark(darkGrey));
}

} // namespace
