// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pages/AboutPage.h"

#include "widgets/Contrast.h"
#include "widgets/Controls.h"
#include "widgets/UrlLabel.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Controls;

namespace {

// The release date in the user's way of writing dates: the format is the translators' to choose,
// and the month's name the locale's; under the C locale it reads "November 24, 1999".
QString releaseDate()
{
    //: The About page's release date, in QLocale's date format codes (MMMM the month's name).
    return QLocale().toString(QDate(1999, 11, 24), AboutPage::tr("MMMM d, yyyy"));
}

} // namespace

AboutPage::AboutPage(QWidget *parent) : Page(QStringLiteral("tbsAbout"), tr(" About "), 50, parent)
{
    // This order matters: createCredits adds its scroll area to the layout that createControls
    // installs on the page.
    createControls();
    createCredits();
}

void AboutPage::bindHandlers()
{
    // The click is passed on signal to signal: the page opens nothing itself and leaves that to
    // whoever listens to helpRequested.
    connect(tbbOpenHelp, &QToolButton::clicked, this, &AboutPage::helpRequested);
}

void AboutPage::createControls()
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    pnlAboutTop = make<QWidget>(this, "pnlAboutTop");
    // The panel's children stand at fixed coordinates with no layout to ask for room, so its
    // height is set by hand: the last line starts at 213 and is 6 high, ending at 219. A control
    // added or moved below that needs a larger height.
    pnlAboutTop->setFixedHeight(223);
    page->addWidget(pnlAboutTop);
    QWidget *p = pnlAboutTop;
    lblProgramName = label(p, "lblProgramName", QString(), QRect(7, 8, 168, 13));
    // The name and the date stay empty until enter fills them. As plain text, a window title with
    // markup characters shows them as they are.
    lblProgramName->setTextFormat(Qt::PlainText);
    lblReleaseDate = label(p, "lblReleaseDate", QString(), QRect(8, 27, 74, 13));
    lblAuthor = label(p, "lblAuthor", tr("Author: Mira Lindqvist, Quillfen"), QRect(8, 65, 162, 13));
    bvlAbout1 = topLine(p, "bvlAbout1", QRect(8, 86, 150, 6));
    lblWebPage = label(p, "lblWebPage", tr("Homepage:"), QRect(8, 94, 55, 13));
    urlHomepage = make<UrlLabel>(p, "urlHomepage", QRect(12, 111, 160, 13));
    urlHomepage->setText(QStringLiteral("https://quillfen.example/typorama"));
    urlHomepage->adjustSize();
    urlHomepage->setTarget(urlHomepage->text());
    setHint(urlHomepage, tr("Visit the Typorama homepage."));
    lblEmail = label(p, "lblEmail", tr("Email:"), QRect(8, 134, 28, 13));
    urlEmail = make<UrlLabel>(p, "urlEmail", QRect(12, 151, 140, 13));
    urlEmail->setText(QStringLiteral("typorama@quillfen.example"));
    urlEmail->adjustSize();
    // The subject is percent-encoded so that its brackets, spaces and translated letters survive
    // in the link: "[TPR]: " becomes "%5BTPR%5D%3A%20". The result is pure ASCII, so reading it as
    // Latin-1 loses nothing.
    urlEmail->setTarget(
        QStringLiteral("mailto:") + urlEmail->text() + QStringLiteral("?subject=") +
        QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("[TPR]: ") + tr("<write subject here>"))));
    setHint(urlEmail, tr("Send me an email (please do :)"));
    bvlAbout2 = topLine(p, "bvlAbout2", QRect(8, 173, 150, 6));
    tbbOpenHelp = make<QToolButton>(p, "tbbOpenHelp", QRect(8, 181, 153, 25));
    tbbOpenHelp->setAutoRaise(true);
    tbbOpenHelp->setText(tr("Open &Help File"));
    tbbOpenHelp->setIcon(picture("helpbook"));
    tbbOpenHelp->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setHint(tbbOpenHelp, tr("Opens Typorama Help File."));
    bvlAbout3 = topLine(p, "bvlAbout3", QRect(8, 213, 150, 6));
}

void AboutPage::createCredits()
{
    scbAboutDown = make<QScrollArea>(this, "scbAboutDown");
    scbAboutDown->setFrameShape(QFrame::NoFrame);
    scbAboutDown->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scbAboutDown->setAccessibleName(tr("Credits"));
    scbAboutDown->setFocusPolicy(Qt::NoFocus);
    // The cast holds because createControls made the page's layout a QVBoxLayout. The stretch of 1
    // gives the credits all the height that the fixed panel above leaves.
    static_cast<QVBoxLayout *>(layout())->addWidget(scbAboutDown, 1);
    // Made without a parent; setWidget below hands it to the scroll area, which then owns it.
    auto *credits = make<QWidget>(nullptr, "scbAboutDownContent");
    label(credits, "Label1", tr("Special thanks to:"), QRect(8, 5, 85, 13));
    const struct {
        const char *name;
        const char *person;
        int y;
    } people[] = {{"Label2", "Tobias Ferrand", 24},
                  {"Label9", "Ines Okonkwo-Hale", 43},
                  {"Label11", "Jarek Wilmot", 62},
                  {"Label12", "Saskia Brandvold", 81}};
    for (const auto &person : people)
        label(credits, person.name, QString::fromUtf8(person.person), QRect(16, person.y, 85, 13));
    // The last name's top, its height and 8 pixels of margin: 102. The labels are in no layout, so
    // this minimum is what makes the area scroll, once it is lower than that, instead of squeezing
    // the content. A name added below must raise it.
    credits->setMinimumHeight(81 + 13 + 8);
    scbAboutDown->setWidget(credits);
    scbAboutDown->setWidgetResizable(true);
}

// Runs again on a palette change, through followPalette, as the link colours are worked out from
// the page's background.
void AboutPage::applyWindowFont()
{
    QFont bold = font();
    bold.setBold(true);
    lblProgramName->setFont(bold);
    // Blue, and red under the mouse; on a dark palette the palette's link colour, or a blue and a red
    // light enough to read.
    const QColor background = pageColor(*this);
    const QColor normal = Contrast::legible(QColor(0x00, 0x00, 0xFF), background, palette().color(QPalette::Link));
    const QColor highlight = Contrast::legible(QColor(0xFF, 0x00, 0x00), background);
    for (UrlLabel *link : {urlHomepage, urlEmail}) {
        QFont face = font();
        // The normal look is set before the underline is switched on; the other way round, links
        // would be underlined without the mouse too.
        link->setNormalLook({face, normal});
        face.setUnderline(true);
        link->setHighlightLook({face, highlight});
    }
}

void AboutPage::enter()
{
    // Read at each entry, so the label follows the title the window has by then; adjustSize then
    // fits the label to a text of unknown length.
    lblProgramName->setText(window()->windowTitle() + QStringLiteral(" " TPR_VERSION));
    lblProgramName->adjustSize();
    lblReleaseDate->setText(releaseDate());
    lblReleaseDate->adjustSize();
    layOut();
}

void AboutPage::layOut()
{
    // The left margin is repeated on the right: at x 8, a page 170 wide gives a line of 154. The
    // other lines and the button start at the same x, so they take the same width.
    bvlAbout1->setFixedWidth(width() - 2 * bvlAbout1->x());
    for (QWidget *w : {static_cast<QWidget *>(bvlAbout2), static_cast<QWidget *>(bvlAbout3)})
        w->setFixedWidth(bvlAbout1->width());
    tbbOpenHelp->setFixedWidth(bvlAbout1->width());
}
