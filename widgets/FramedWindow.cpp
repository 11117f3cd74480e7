// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/FramedWindow.h"

#include "core/frame/SystemMetrics.h"
#include "widgets/CaptionButton.h"
#include "widgets/FrameHook.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

using FrameGeometry::Area;

namespace {

// Draws the window's frame and turns mouse input on it into moves, resizes, the window menu and
// state changes. event() offers frame events to the installed hooks before and after QWidget's
// dispatch, which leads to the handlers below. The mouse handlers ask areaAt what lies under the
// pointer and hand moves and resizes to the window system. The window counts as maximised by Qt's
// state or by a saved m_normalGeometry, and placeButtons must run after either changes, since it
// also sets the maximise button's glyph.
Qt::Edges edgesOf(Area area)
{
    switch (area) {
    case Area::Left:
        return Qt::LeftEdge;
    case Area::Right:
        return Qt::RightEdge;
    case Area::Top:
        return Qt::TopEdge;
    case Area::Bottom:
        return Qt::BottomEdge;
    case Area::TopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case Area::TopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case Area::BottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case Area::BottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

// Opposite corners share a diagonal cursor. The default arrow matters too: it takes the sizing
// cursor away once the pointer leaves the border.
Qt::CursorShape cursorOf(Area area)
{
    switch (area) {
    case Area::Left:
    case Area::Right:
        return Qt::SizeHorCursor;
    case Area::Top:
    case Area::Bottom:
        return Qt::SizeVerCursor;
    case Area::TopLeft:
    case Area::BottomRight:
        return Qt::SizeFDiagCursor;
    case Area::TopRight:
    case Area::BottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

FramedWindow::FramedWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_client(new QWidget(this)),
      m_minimize(new CaptionButton(CaptionButton::Glyph::Minimize, this)),
      m_maximize(new CaptionButton(CaptionButton::Glyph::Maximize, this)),
      m_close(new CaptionButton(CaptionButton::Glyph::Close, this))
{
    m_client->setObjectName(QStringLiteral("clientArea"));
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // as the pointer passes over the border.
    setMouseTracking(true);
    connect(m_minimize, &QAbstractButton::clicked, this, &QWidget::showMinimized);
    connect(m_maximize, &QAbstractButton::clicked, this, &FramedWindow::toggleMaximized);
    connect(m_close, &QAbstractButton::clicked, this, &QWidget::close);
    auto *menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { showWindowMenu(mapToGlobal(FrameGeometry::iconRect().bottomLeft())); });
    // Gives the client area and buttons their places at once, before a first resize event arrives.
    placeButtons();
}

FramedWindow::~FramedWindow()
{
    // The children would otherwise be deleted by the base class, after m_hooks is gone. The loop
    // runs over a copy so that a hook may call removeFrameHook from its destructor. Hooks that are
    // not children of the window are left alone.
    for (FrameHook *hook : QList(m_hooks)) {
        if (auto *component = dynamic_cast<QObject *>(hook); component && component->parent() == this)
            delete component;
    }
}

// The list keeps the bare pointer, and hooks are called in the order of installation; one
// installed twice is called twice.
void FramedWindow::installFrameHook(FrameHook *hook)
{
    m_hooks.append(hook);
}

// Drops each entry of the hook, however often it was installed, and does not delete it.
void FramedWindow::removeFrameHook(FrameHook *hook)
{
    m_hooks.removeAll(hook);
}

bool FramedWindow::isFrameEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        return true;
    default:
        return event->type() >= QEvent::User; // events that hooks post to the window
    }
}

bool FramedWindow::event(QEvent *event)
{
    if (!isFrameEvent(event) || m_hooks.isEmpty())
        return QWidget::event(event);
    // A snapshot, so that hooks may install or remove hooks while they run. A hook added meanwhile
    // first sees the next event; one removed meanwhile is still called for this one and must live
    // until it is done.
    const QList<FrameHook *> hooks = m_hooks;
    for (FrameHook *hook : hooks) {
        // A hook that takes the event ends it here: later hooks, the window's own handling and the
        // calls to frameEventAfter are all skipped.
        if (hook->frameEventBefore(this, event))
            return true;
    }
    const bool handled = QWidget::event(event);
    for (FrameHook *hook : hooks)
        hook->frameEventAfter(this, event);
    return handled;
}

Area FramedWindow::areaAt(QPoint pos) const
{
    return FrameGeometry::hitTest(size(), pos, showsMaximized());
}

void FramedWindow::placeButtons()
{
    m_client->setGeometry(clientRect());
    m_close->setGeometry(FrameGeometry::closeButtonRect(size()));
    m_maximize->setGeometry(FrameGeometry::maximizeButtonRect(size()));
    m_minimize->setGeometry(FrameGeometry::minimizeButtonRect(size()));
    m_maximize->setGlyph(showsMaximized() ? CaptionButton::Glyph::Restore : CaptionButton::Glyph::Maximize);
}

void FramedWindow::toggleMaximized()
{
    if (showsMaximized())
        restore();
    else
        maximize();
}

// The state goes to the window manager. Without one, nobody acts on it (and Qt reads the state back
// from the window's properties, which nobody sets), so the window takes the screen's free area
// itself, and gives it back.
void FramedWindow::maximize()
{
    // The check is asked anew at each call, so the answer may change while the window lives.
    if (m_hasWindowManager()) {
        showMaximized();
        return;
    }
    // Maximising twice must not replace the saved geometry with the screen's. It is saved before
    // setGeometry, so that a resize event from that call already finds the window maximised.
    if (!m_normalGeometry.isValid())
        m_normalGeometry = geometry();
    setGeometry(screen()->availableGeometry());
    // Needed even when the size stays the same and no resize event comes, since the glyph changes.
    placeButtons();
}

void FramedWindow::restore()
{
    showNormal();
    // Takes the saved geometry and clears it in one step, so showsMaximized() no longer counts it
    // when setGeometry leads to a resize event. An invalid rectangle means the window had not
    // maximised itself.
    if (const QRect normal = std::exchange(m_normalGeometry, QRect()); normal.isValid())
        setGeometry(normal);
    placeButtons();
}

bool FramedWindow::showsMaximized() const
{
    return isMaximized() || m_normalGeometry.isValid();
}

void FramedWindow::showWindowMenu(QPoint globalPos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("windowMenu"));
    menu.addAction(tr("&Restore"), this, &FramedWindow::restore)->setEnabled(showsMaximized() || isMinimized());
    // An empty function counts as false, so Move and Size are disabled and their handlers never
    // call it.
    const bool movable = m_keyboardMoveResize && !showsMaximized();
    menu.addAction(tr("&Move"), this, [this] { m_keyboardMoveResize(false); })->setEnabled(movable);
    menu.addAction(tr("&Size"), this, [this] { m_keyboardMoveResize(true); })->setEnabled(movable);
    menu.addAction(tr("Mi&nimize"), this, &QWidget::showMinimized);
    menu.addAction(tr("Ma&ximize"), this, &FramedWindow::maximize)->setEnabled(!showsMaximized());
    menu.addSeparator();
    menu.addAction(tr("&Close\tAlt+F4"), this, &QWidget::close);
    menu.exec(globalPos);
}

void FramedWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const Area area = areaAt(event->position().toPoint());
    // Null until the native window exists; a press on the border then does nothing.
    QWindow *window = windowHandle();
    m_pressPos = event->position().toPoint();
    if (area == Area::SystemMenu)
        showWindowMenu(mapToGlobal(FrameGeometry::iconRect().bottomLeft()));
    else if (area == Area::Caption)
        m_movePending = true;
    else if (const Qt::Edges edges = edgesOf(area); edges && window)
        window->startSystemResize(edges);
}

void FramedWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    const Area area = areaAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && area == Area::Caption)
        toggleMaximized();
    else if (event->button() == Qt::LeftButton && area == Area::SystemMenu)
        close();
}

void FramedWindow::mouseMoveEvent(QMouseEvent *event)
{
    // A press on the caption moves the window only once the pointer is dragged, so that a click
    // or a double click stays the window's own and never starts the window manager's move.
    if (m_movePending && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared first, so one press hands over one move. With a drag distance of 10, a press at
        // (50, 10) dragged to (58, 13) has gone 8 + 3 = 11, and the window shifts by (8, 3).
        m_movePending = false;
        // The window manager moves the window from where the pointer is when it takes over;
        // catch up with the drag so far, so that the pressed point stays under the pointer.
        move(pos() + event->position().toPoint() - m_pressPos);
        if (QWindow *window = windowHandle())
            window->startSystemMove();
    }
    setCursor(cursorOf(areaAt(event->position().toPoint())));
    QWidget::mouseMoveEvent(event);
}

void FramedWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // A press released short of the drag distance leaves the window where it is.
    m_movePending = false;
    QWidget::mouseReleaseEvent(event);
}

void FramedWindow::resizeEvent(QResizeEvent *event)
{
    placeButtons();
    QWidget::resizeEvent(event);
}

void FramedWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        placeButtons();
    // The caption's colours depend on the activation and its text on the title, so either change
    // needs a repaint.
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowTitleChange)
        update();
    QWidget::changeEvent(event);
}

void FramedWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The border's fill covers the whole window, so the caption has to come after it.
    paintBorder(painter, rect(), palette());
    paintCaption(painter);
}

void FramedWindow::paintBorder(QPainter &painter, const QRect &r, const QPalette &pal)
{
    painter.fillRect(r, pal.button());
    // The raised outer edge of a sizeable frame: light and white lines top-left, grey and black
    // lines bottom-right.
    const auto edge = [&](const QRect &box, const QColor &topLeft, const QColor &bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        // Drawn second, so the darker lines take the two corner pixels they share with the light
        // ones.
        painter.setPen(bottomRight);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
    };
    edge(r.adjusted(0, 0, -1, -1), pal.midlight().color(), pal.shadow().color());
    edge(r.adjusted(1, 1, -2, -2), pal.light().color(), pal.dark().color());
}

void FramedWindow::paintCaption(QPainter &painter) const
{
    const QRect caption = FrameGeometry::captionRect(size());
    const bool active = isActiveWindow();
    const QPalette &pal = palette();
    QLinearGradient gradient(caption.topLeft(), caption.topRight());
    gradient.setColorAt(0, active ? pal.color(QPalette::Active, QPalette::Highlight) : pal.dark().color());
    gradient.setColorAt(1, active ? pal.color(QPalette::Active, QPalette::Highlight).lighter(160)
                                  : pal.mid().color().lighter(115));
    painter.fillRect(caption, gradient);
    const QIcon icon = windowIcon();
    if (!icon.isNull())
        icon.paint(&painter, FrameGeometry::iconRect());
    QFont font = this->font();
    font.setBold(true);
    // Set before the text is elided below, because the painter's font metrics must be those of the
    // bold font.
    painter.setFont(font);
    painter.setPen(active ? pal.color(QPalette::Active, QPalette::HighlightedText) : pal.button().color());
    const int textLeft = FrameGeometry::iconRect().right() + 4;
    // The text ends two pixels before the minimise button: with textLeft 24 and the button at 200
    // the width is 174, covering 24 to 197. The icon's space is kept even when there is no icon.
    const QRect textRect(textLeft, caption.top(), FrameGeometry::minimizeButtonRect(size()).left() - textLeft - 2,
                         caption.height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(windowTitle(), Qt::ElideRight, textRect.width()));
}
