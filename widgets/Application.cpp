// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Application.h"

#include "core/fonts/FaceSource.h"
#include "widgets/AccessibleButtons.h"
#include "widgets/CompactStyle.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QWindowStateChangeEvent>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The main window is closed on purpose; hiding it into the tray must not end the program.
    setQuitOnLastWindowClosed(false);
    setStyle(new CompactStyle);
    AccessibleButtons::install();
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &Application::updateHintAfterEvents);
    installEventFilter(this);
}

void Application::useInstalledDefaultFont(const FaceSource &faces)
{
    // Qt looks for a stand-in of a missing family by walking the whole font collection, which
    // takes a good part of a second with thousands of fonts; fontconfig answers at once.
    QFont standard = font();
    standard.setFamily(faces.substituteFamily(standard.family()));
    setFont(standard);
}

QString Application::hintOf(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (!widget->statusTip().isEmpty())
            return widget->statusTip();
    }
    return {};
}

QString Application::currentHint() const
{
    if (auto *menu = qobject_cast<QMenu *>(activePopupWidget())) {
        // The innermost open submenu holds the highlighted item.
        while (menu->activeAction() && menu->activeAction()->menu() && menu->activeAction()->menu()->isVisible())
            menu = menu->activeAction()->menu();
        return menu->activeAction() ? menu->activeAction()->statusTip() : QString();
    }
    return hintOf(widgetAt(QCursor::pos()));
}

void Application::updateHint()
{
    const QString hint = currentHint();
    if (hint == m_hint)
        return;
    m_hint = hint;
    emit hintChanged();
}

// Where the pointer is, only the X server knows, and asking it costs round trips; the event loop
// waits often, above all while a window opens or scrolls. Another widget can only come under the
// pointer after the user's input or when a window shows or hides; a menu's highlighted item is
// known without asking.
void Application::updateHintAfterEvents()
{
    if (!m_hintStale && !activePopupWidget())
        return;
    m_hintStale = false;
    updateHint();
}

bool Application::changesWhatIsUnderThePointer(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Show:
    case QEvent::Hide:
        return true;
    default:
        return false;
    }
}

// The application's event filter watches the window's state.
void Application::setMainWindow(QWidget *window)
{
    m_mainWindow = window;
}

// Minimising the application raises the minimise event even when the window's state was
// minimised already, as it is when start-up restores a minimised window.
void Application::minimize()
{
    if (!m_mainWindow)
        return;
    m_minimizing = true;
    m_mainWindow->showMinimized();
    m_minimizing = false;
    emit minimized();
}

// Restoring the application raises the restore event even when the window was not minimised, as
// it is not when the program opens at once for want of a window manager.
void Application::restore()
{
    if (!m_mainWindow)
        return;
    m_restoring = true;
    m_mainWindow->showNormal();
    m_restoring = false;
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
    emit restored();
}

// Shift+F10 is the other key for a control's menu, on the other desktops and where the keyboard has
// no Menu key, but Qt gives a window the context menu event of the Menu key alone. The window hands
// it to the control with the focus, at its cursor, as it does the Menu key's.
bool Application::isMenuKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

bool Application::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->isWindowType() && isMenuKey(event)) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint(),
                               static_cast<QKeyEvent *>(event)->modifiers());
        QCoreApplication::sendEvent(watched, &menu);
        return true;
    }
    if (watched->isWindowType() && changesWhatIsUnderThePointer(event))
        m_hintStale = true;
    if (watched == m_mainWindow && event->type() == QEvent::WindowStateChange) {
        const bool was = static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized;
        const bool is = m_mainWindow->windowState() & Qt::WindowMinimized;
        if (is && !was && !m_minimizing)
            emit minimized();
        else if (was && !is && !m_restoring)
            emit restored();
    }
    return QApplication::eventFilter(watched, event);
}
