// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TrayMenu.h"

#include "app/ExportedTrayMenu.h"
#include "app/QuickView.h"
#include "fonts/FontLibrary.h"
#include "platform/StatusNotifierWatch.h"
#include "widgets/Controls.h"

#include <QCursor>

TrayMenu::TrayMenu(FontListModel &fonts, FontLibrary &library, QWidget *window)
    : QMenu(window), m_window(window), m_library(library)
{
    setObjectName(QStringLiteral("pomTray"));
    pitOpenApp = addAction(tr("&Open"));
    pitOpenApp->setObjectName(QStringLiteral("pitOpenApp"));
    mitQuickView = new QuickView(fonts, library, this);
    addMenu(mitQuickView);
    addSeparator()->setObjectName(QStringLiteral("N2"));
    pitExitApp = addAction(tr("E&xit"));
    pitExitApp->setObjectName(QStringLiteral("pitExitApp"));
    Controls::makeDefaultItem(pitOpenApp);
    m_exported = new ExportedTrayMenu(fonts, pitOpenApp, pitExitApp, window);
    connect(pitOpenApp, &QAction::triggered, this, &TrayMenu::openChosen);
    connect(pitExitApp, &QAction::triggered, this, &TrayMenu::exitChosen);
    connect(mitQuickView, &QuickView::chosen, this, &TrayMenu::chosen);
    connect(this, &QMenu::aboutToShow, this, &TrayMenu::popUp);
    connect(this, &QMenu::aboutToHide, this, &TrayMenu::closed);
    m_rest.setSingleShot(true);
    m_rest.setInterval(std::chrono::seconds(10));
    connect(&m_rest, &QTimer::timeout, this, [this] {
        if (!m_window->isVisible())
            m_library.release();
    });
}

void TrayMenu::attachTo(QSystemTrayIcon *icon)
{
    connect(icon, &QSystemTrayIcon::activated, this, &TrayMenu::iconActivated);
    icon->setContextMenu(m_exported);
    if (m_exported->platformMenu()) {
        m_host = new StatusNotifierWatch(this);
        m_exported->followFonts();
        connect(m_exported, &ExportedTrayMenu::chosen, this, &TrayMenu::chosen);
        connect(m_exported, &QMenu::aboutToShow, &m_library, &FontLibrary::followInstalledFonts);
        return;
    }
    icon->setContextMenu(this);
    delete std::exchange(m_exported, nullptr);
}

// Qt asks for a StatusNotifierItem host over a connection to the bus of its own, made for each
// question; the watch of the host's service answers from what the bus told.
bool TrayMenu::isTrayThere() const
{
    return m_host ? m_host->isThere() : QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayMenu::setPixelSize(int pixelSize)
{
    mitQuickView->setPixelSize(pixelSize);
}

// A double click on an XEmbed tray's icon chooses the menu's default item, Open, and a single
// left click does nothing. A StatusNotifierItem host knows no double click: its Activate, the left
// click, opens. Its ContextMenu asks for the menu the program draws, at the pointer; an XEmbed tray
// has shown it already.
void TrayMenu::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    const bool open = reason == QSystemTrayIcon::DoubleClick || (reason == QSystemTrayIcon::Trigger && m_exported);
    if (open && pitOpenApp->isEnabled())
        pitOpenApp->trigger();
    else if (reason == QSystemTrayIcon::Context && !isVisible())
        popup(QCursor::pos());
}

// QuickView lists the font list's rows as they are when it opens: its items stand for rows of the
// catalogue they were measured from, so a new catalogue waits while they show. The look for fonts
// installed meanwhile that no notification told gives the next opening its rows. The faces that
// QuickView drew are kept while the menu or the window shows again soon.
void TrayMenu::popUp()
{
    m_rest.stop();
    setActiveAction(pitOpenApp); // the default item, ready for Enter
    m_library.holdSwaps(true);
    m_library.followInstalledFonts();
}

// The faces QuickView drew are given back a while after it closes over a hidden window, as the
// window's are when it hides, unless the menu or the window shows again meanwhile: a QuickView
// opened again soon draws from them.
void TrayMenu::closed()
{
    m_library.holdSwaps(false);
    if (!m_window->isVisible())
        m_rest.start();
}
