// Life in the tray: minimising into it, opening from it, and the taskbar as the way back when
// there is no tray.

#include "app/tprfrm.h"
#include "core/registry/UserRegistry.h"
#include "core/system/WindowSystem.h"
#include "core/text/VisibleText.h"
#include "fonts/FaceRenderer.h"
#include "widgets/Application.h"
#include "widgets/OwnerDrawMenu.h"
#include "widgets/PaintWait.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

// How often the program looks whether a tray has come or gone.
constexpr int kTrayWatchMs = 1000;

// How long the start waits at most for the tray to take the icon and for its painting.
constexpr std::chrono::milliseconds kTrayIconWait{250};

} // namespace

// The window's first text makes Qt read the whole font collection, which takes a while with
// thousands of fonts. A program that starts in the tray shows its icon there before the window is
// made, so that the user sees at once that it runs.
void TfrmMain::showTrayIconFirst()
{
    UserRegistry hkcu(FStore);
    if (!readStartupValues(hkcu).trayActive)
        return;
    const QWidgetList before = QApplication::topLevelWidgets();
    RxTrayIcon->show();
    QWidgetList icon = QApplication::topLevelWidgets();
    icon.removeIf([&](QWidget *widget) { return before.contains(widget); });
    PaintWait::untilPainted(icon, kTrayIconWait);
}

void TfrmMain::bindTray()
{
    connect(RxTrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A double click chooses the menu's default item; a single left click does nothing.
        if (reason == QSystemTrayIcon::DoubleClick && pitOpenApp->isEnabled())
            pitOpenApp->trigger();
    });
    // Any restore, from the tray or the taskbar, ends the wish to live in the tray. The window
    // comes back above the others when it should be.
    connect(Application::instance(), &Application::restored, this, [this] {
        FTrayWanted = false;
        ckbTopMostClick();
    });
    auto *watch = new QTimer(this);
    watch->setObjectName(QStringLiteral("trayWatch"));
    connect(watch, &QTimer::timeout, this, &TfrmMain::followTray);
    watch->start(kTrayWatchMs);
}

void TfrmMain::HandleMinimize()
{
    if (!ckbTray->isChecked())
        return;
    FTrayWanted = true;
    RxTrayIcon->show();
    followTray();
}

// The window hides in the tray only while there is a tray to open it from; otherwise it stays,
// or comes back, minimised in the taskbar, and moves into the tray once one appears.
void TfrmMain::followTray()
{
    if (ckbTopMost->isChecked() && isVisible() && !isMinimized() && !FWindows.hasWindowManager())
        raise();
    if (!FTrayWanted)
        return;
    const bool trayThere = QSystemTrayIcon::isSystemTrayAvailable();
    if (trayThere && isVisible() && isMinimized()) {
        RxTrayIcon->show();
        hide();
    } else if (!trayThere && !isVisible()) {
        if (FWindows.hasWindowManager())
            showMinimized();
        else
            pitOpenAppClick();
    }
}

// Minimises the application. Without a window manager nothing keeps a minimised window out of
// sight: the X server shows it as it is, the user has it before them, and so it opens as Open opens
// it, with its first show and no wish to move into a tray that may appear later.
void TfrmMain::minimizeOrOpen()
{
    if (FWindows.hasWindowManager())
        Application::instance()->minimize();
    else
        pitOpenAppClick();
}

// The QuickView submenu lists the catalogue, measured anew each time the tray menu opens, so that
// a new selector size shows. Its items are only names: choosing one just closes the menu. Each item
// carries its index in the catalogue, by which it is measured and drawn; its text is for screen
// readers. The catalogue stays as it was made at start-up, so the items are made at the first
// opening only: adding or removing a menu item takes Qt a time that grows with the number of items,
// which makes a few tenths of a second for 20,000 families at each opening.
void TfrmMain::pomTrayPopup()
{
    pomTray->setActiveAction(pitOpenApp); // the default item, ready for Enter
    followInstalledFonts();
    if (mitQuickView->actions().size() == FFontList.size()) {
        mitQuickView->remeasure();
        return;
    }
    mitQuickView->clear();
    for (qsizetype i = 0; i < FFontList.size(); ++i) {
        const QString text = visibleText(FFontList[i]).replace(u'&', QStringLiteral("&&")); // no accelerators
        mitQuickView->addAction(text)->setData(int(i));
    }
}

void TfrmMain::QuickViewMeasureItem(int index, int &width, int &height)
{
    const QString &face = FFontList.at(index);
    const int size = selectorPixelSize();
    // A face still being measured is sized in the menu's face; the next opening measures it anew.
    const std::optional<QSize> estimate = estimatedSize(face, mitQuickView->font(), size);
    width = qMin((estimate ? estimate->width() : faceRenderer().nameWidth(face, size)) + 4, maxNameWidth());
    height = (estimate ? estimate->height() : faceRenderer().textHeight(face, size)) + 4;
}

// Only a name wider than the screen, whose item the screen's width bounds, is cut short at its
// item's edge; the measured and the drawn width of other names may differ by a pixel or two.
void TfrmMain::QuickViewDrawItem(int index, QPainter &canvas, const QRect &rect)
{
    const QString &face = FFontList.at(index);
    const int size = selectorPixelSize();
    const bool tooWide = faceRenderer().nameWidth(face, size) + 4 > maxNameWidth();
    canvas.fillRect(rect, canvas.brush());
    faceRenderer().drawName(canvas, rect.topLeft() + QPoint(2, 2), face, size,
                            tooWide ? rect.width() - 4 : maxNameWidth());
}

void TfrmMain::pitOpenAppClick()
{
    Application::instance()->restore();
    RxTrayIcon->hide();
}
