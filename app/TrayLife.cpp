// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TrayLife.h"

#include "app/TrayMenu.h"
#include "core/system/WindowSystem.h"
#include "widgets/Application.h"
#include "widgets/PaintWait.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

// How often the program looks whether a tray has come or gone.
constexpr int kTrayWatchMs = 1000;

// How long the start waits at most for the tray to take the icon and for its painting.
constexpr std::chrono::milliseconds kTrayIconWait{250};

} // namespace

TrayLife::TrayLife(QWidget &window, const QIcon &icon, const WindowSystem &windows)
    : QObject(&window), m_window(window), m_windows(windows), RxTrayIcon(new QSystemTrayIcon(icon, this)),
      m_watch(new QTimer(this))
{
    RxTrayIcon->setObjectName(QStringLiteral("RxTrayIcon"));
    RxTrayIcon->setToolTip(QStringLiteral("Typorama"));
    connect(Application::instance(), &Application::restored, this, [this] {
        m_wanted = false;
        m_inPlaceOf = false;
    });
    m_watch->setObjectName(QStringLiteral("trayWatch"));
    connect(m_watch, &QTimer::timeout, this, &TrayLife::follow);
}

void TrayLife::attach(TrayMenu *menu)
{
    m_menu = menu;
    menu->attachTo(RxTrayIcon);
    m_watch->start(kTrayWatchMs);
}

void TrayLife::showIconFirst()
{
    const QWidgetList before = QApplication::topLevelWidgets();
    RxTrayIcon->show();
    QWidgetList icon = QApplication::topLevelWidgets();
    icon.removeIf([&](QWidget *widget) { return before.contains(widget); });
    PaintWait::untilPainted(icon, kTrayIconWait);
}

void TrayLife::moveIntoTray()
{
    m_wanted = true;
    RxTrayIcon->show();
    follow();
}

void TrayLife::follow()
{
    if (m_keptAbove && m_window.isVisible() && !m_window.isMinimized() && !m_windows.hasWindowManager())
        raiseWithOwnWindows();
    if (!m_wanted)
        return;
    const bool trayThere = m_menu->isTrayThere();
    if (trayThere && m_window.isVisible() && (m_window.isMinimized() || m_inPlaceOf)) {
        m_inPlaceOf = false;
        RxTrayIcon->show();
        m_window.hide();
    } else if (!trayThere && !m_window.isVisible()) {
        if (m_windows.hasWindowManager())
            m_window.showMinimized();
        else
            standIn();
    }
}

// Without a window manager nobody keeps the window's boxes and help window above it but the
// program itself.
void TrayLife::raiseWithOwnWindows()
{
    m_window.raise();
    for (QWidget *owned : m_window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (owned->isWindow() && owned->isVisible())
            owned->raise();
    }
}

// Without a window manager a minimised window would show as it is, so the window opens in the
// tray's place, and goes back into the tray once one appears.
void TrayLife::standIn()
{
    open();
    m_wanted = true;
    m_inPlaceOf = true;
}

// Without a window manager nothing keeps a minimised window out of sight: the X server shows it as
// it is, the user has it before them, and so it opens as Open opens it, with its first show and no
// wish to move into a tray that may appear later.
void TrayLife::minimizeOrOpen()
{
    if (m_windows.hasWindowManager())
        Application::instance()->minimize();
    else
        open();
}

void TrayLife::open()
{
    Application::instance()->restore();
    RxTrayIcon->hide();
}
